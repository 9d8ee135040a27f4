#pragma once

#include "engine/core/Template.h"
#include "engine/ui/PointerEvent.h"
#include "framework/ui/stack/StackableCanvas.h"

#include <span>
#include <typeindex>

namespace Vantor {

/// Lies behind a screen's own content and swallows the presses and clicks that would reach the screens below.
class StackableCanvasSeparator final : public Engine::Component, public Engine::IPressHandler {};

/// A scene's open screens, bottom first. Its object carries a canvas.
class CanvasStack final : public Engine::Component {
public:
    struct Wiring {
        /// The parent of the screens, which they cover.
        Engine::Object& root;
        Engine::Template separatorTemplate;
        /// The sorting order that counts as lying below the first screen.
        int baseOrderInLayer = 0;
        int sortingOrderStride = 10;
    };

    explicit CanvasStack(Wiring wiring);

    /// With the screen's class: at the end of a push, and after a removed screen has been destroyed.
    Engine::Signal<std::type_index, CanvasStack&> OnStackPushed;
    Engine::Signal<std::type_index, CanvasStack&> OnStackPopped;

    Engine::Canvas& Canvas() const { return Object().Get<Engine::Canvas>(); }
    Engine::Transform& RootTransform() const { return _root.Transform(); }
    int SortingOrderStride() const { return _sortingOrderStride; }

    /// One flag for all screens: any animation that starts sets it, and any that ends clears it.
    bool IsCanvasAnimating() const { return _isCanvasAnimating; }
    bool HasCanvas() const { return !_stack.empty(); }
    StackableCanvas* TopCanvas() const { return _stack.empty() ? nullptr : _stack.back().Get(); }
    std::span<const Engine::Ref<StackableCanvas>> Canvases() const { return _stack; }
    bool CanvasExists(const StackableCanvas* canvas) const;

    StackableCanvas& Push(StackableCanvas& canvas);
    StackableCanvas& PushTemplate(const Engine::Template& canvasTemplate);

    /// Takes any listed screen off the stack at once, and destroys it when it has closed. False for any other.
    bool Remove(StackableCanvas* canvas);

    /// Removes `source` if it is listed, and pushes `destination`. Does nothing without a destination.
    StackableCanvas* Swap(StackableCanvas* source, StackableCanvas* destination, bool disableTopCanvasCallback);
    StackableCanvas* SwapTemplate(StackableCanvas* source, const Engine::Template& destinationTemplate,
                                  bool disableTopCanvasCallback);

    /// Destroys every listed screen, with no hook, event or animation.
    void Clear();

    int CalcNextCanvasSortingOrder(const StackableCanvas& canvas) const;

private:
    void OnStart() override { Canvas().SetOverrideSorting(true); }

    void FinishOpening(StackableCanvas& canvas);
    void FinishClosing(StackableCanvas& canvas);

    int _baseOrderInLayer;
    int _sortingOrderStride;
    Engine::Object& _root;
    Engine::Template _separatorTemplate;
    std::vector<Engine::Ref<StackableCanvas>> _stack;
    bool _isCanvasAnimating = false;
};

} // namespace Vantor
