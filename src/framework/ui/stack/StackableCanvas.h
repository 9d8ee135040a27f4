#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/stack/ScreenInterfaces.h"

#include <vector>

namespace Vantor {

class CanvasStack;
class CanvasSubAnimation;

/// How other code follows a screen's life.
struct StackableCanvasEvent {
    Engine::Signal<> OnBeforePushedToStack;
    Engine::Signal<> OnAfterPushedToStack;
    Engine::Signal<> OnBeforePoppedFromStack;
    Engine::Signal<> OnAfterPoppedFromStack;
    Engine::Signal<> OnAfterOpenAnimation;
    Engine::Signal<> OnAfterCloseAnimation;
    Engine::Signal<> OnBeforeDestroyed;
    Engine::Signal<> OnAfterDestroyed;

    void Clear() { *this = {}; }
};

/// Base of every screen. Its object carries a canvas. A screen is pushed once, and destroyed after it has closed.
class StackableCanvas : public Engine::Component,
                        public IBackKeyHandler,
                        public IStackableCanvasAnimation,
                        public IStackableCanvasHook {
public:
    struct Wiring {
        int sortOrderOffset = 0;
        /// Played along with the screen's own animations; nobody waits for them.
        std::vector<CanvasSubAnimation*> subAnimations;
    };

    StackableCanvas() = default;
    explicit StackableCanvas(Wiring wiring);

    Engine::Canvas& Canvas() const { return Object().Get<Engine::Canvas>(); }
    Engine::GraphicRaycaster* GraphicRaycaster() const { return Object().Find<Engine::GraphicRaycaster>(); }
    int SortingOrder() const { return Canvas().SortingOrder(); }
    int SortOrderOffset() const { return _sortOrderOffset; }
    StackableCanvasEvent& Event() { return _canvasEvent; }

    /// Null before the push, and from the removal on.
    Vantor::CanvasStack* CanvasStack() const { return _canvasStack.Get(); }
    /// Does nothing when it is on no stack.
    void RemoveFromStack();

    /// Whether the screen's separator goes on swallowing pointers while the screen closes.
    virtual bool BlocksInputWhileClosing() const { return false; }

    void OnReceiveBackKeyEvent() override {}
    void PlayOpenAnimation(Engine::Callback<> onFinished) override { onFinished(); }
    void PlayCloseAnimation(Engine::Callback<> onFinished) override { onFinished(); }

    void ActivateRaycaster();
    void DeactivateRaycaster();
    void UpdateSortingOrder(int sortingLayerId, int sortingOrder);
    void PlayOpenCanvasSubAnimation();
    void PlayCloseCanvasSubAnimation();

private:
    friend class Vantor::CanvasStack;

    int _sortOrderOffset = 0;
    std::vector<CanvasSubAnimation*> _subAnimations;
    StackableCanvasEvent _canvasEvent;
    Engine::Ref<Vantor::CanvasStack> _canvasStack;
};

/// Whether `owner` is a component of a screen that has been taken off its stack. Such a screen opens nothing more,
/// and what it waited for is no longer its business.
bool IsOnClosedScreen(const Engine::Owner& owner);

} // namespace Vantor
