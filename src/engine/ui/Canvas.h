#pragma once

#include "engine/render/RenderPass.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Engine {

/// Lays out and draws the rectangles at and below its object, parents before children.
///
/// A canvas with none above it is a root, and covers the screen. A canvas below another is drawn as a part of that
/// one, unless it overrides sorting: then it has its own place among all canvases, by layer and then by order.
class Canvas final : public RenderPass {
public:
    /// After everything that moves a rectangle.
    static constexpr int EXECUTION_ORDER = 10'000;

    explicit Canvas(int sortingOrder = 0) { SetSortingOrder(sortingOrder); }

    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }
    int SortingLayerId() const { return _sorting.layer; }
    void SetSortingLayerId(int layer);
    int SortingOrder() const { return _sorting.order; }
    void SetSortingOrder(int order);

    /// The frontmost graphic of all canvases that catches a pointer at that point of the screen, or null.
    static Graphic* Raycast(Vec2 screenPoint);

    /// Lays out now, and not only at the end of the frame, the root canvas that `object` is on.
    static void LayOutAround(const Engine::Object& object);

    void Draw(const DrawContext& context) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    Canvas* Outer() const;
    void LayOutAsRoot();
    /// Lists the graphics at and below `rect`, which has been laid out, and lays out those below.
    void Visit(RectTransform& rect);

    /// From the back to the front, as of the last layout.
    std::vector<Ref<Graphic>> _graphics;
    /// The parent of a root's rectangle.
    RectTransform _screen;
    DrawOrder _sorting;
    bool _overrideSorting = false;
};

/// Lets the canvas beside it take pointer input, while it is enabled.
class GraphicRaycaster final : public Component {};

/// Makes the units of the root canvas beside it those of a reference screen. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    explicit CanvasScaler(Vec2 referenceResolution) : _referenceResolution(referenceResolution) {}

    Vec2 ReferenceResolution() const { return _referenceResolution; }

    /// 0 makes the canvas as wide as the reference, and 1 as high.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

private:
    Vec2 _referenceResolution;
    float _matchWidthOrHeight = 0;
};

} // namespace Engine
