/*
 * Root canvases lay out their rectangles in the late update and, on the same walk, rebuild the
 * back-to-front lists of graphics that both drawing and raycasts read. Parents come before
 * children, because a rectangle is computed from its parent's results. A nested canvas that
 * overrides sorting gathers its own part of the tree; otherwise its graphics go to the canvas that
 * encloses it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/services/Device.h"
#include "engine/ui/Stack.h"
#include "engine/ui/paint/UiPainter.h"

#include <cmath>
#include <ranges>

namespace Engine {
namespace {

bool Catches(const Graphic& graphic, Vec2 screenPoint) {
    const RectTransform& rect = graphic.RectTransform();
    return graphic.IsRaycastTarget() && graphic.IsActive() && rect.Clip().Contains(screenPoint) &&
           rect.LocalRect().Contains(rect.ToLocal(screenPoint));
}

} // namespace

void Canvas::SetSortingLayerId(int layer) {
    _sorting.layer = layer;
    SetDrawOrder(_sorting);
}

void Canvas::SetSortingOrder(int order) {
    _sorting.order = order;
    SetDrawOrder(_sorting);
}

Graphic* Canvas::Raycast(Vec2 screenPoint) {
    for (const RenderPass* pass : std::views::reverse(Active())) {
        const auto* canvas = dynamic_cast<const Canvas*>(pass);
        const auto* raycaster = pass->Object().Find<GraphicRaycaster>();
        if (!canvas || !raycaster || !raycaster->IsEnabled())
            continue;
        for (const Ref<Graphic>& graphic : std::views::reverse(canvas->_graphics))
            if (graphic && Catches(*graphic, screenPoint))
                return graphic.Get();
    }
    return nullptr;
}

void Canvas::LayOutAround(const Engine::Object& object) {
    // Climbs to the outermost canvas, and does nothing for an object that is on none.
    for (Canvas* canvas = object.FindInParents<Canvas>(); canvas; canvas = canvas->Outer())
        if (!canvas->Outer())
            canvas->LayOutAsRoot();
}

void Canvas::Draw(const DrawContext& context) {
    if (!_graphics.empty())
        Renderer::Current().Shared<UiPainter>().Paint(_graphics, context);
}

void Canvas::OnLateUpdate() {
    if (!Outer())
        LayOutAsRoot();
}

void Canvas::OnDisable() {
    RenderPass::OnDisable();
    _graphics.clear();
}

Canvas* Canvas::Outer() const {
    return Object().Parent()->FindInParents<Canvas>();
}

void Canvas::LayOutAsRoot() {
    const auto* scaler = Object().Find<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFactor() : 1;
    const Vec2 pixels = Device::Current().Resolution().AsVec2();
    _screen._toScreen = glm::mat3x2(scale);
    _screen._clip = {.max = pixels};

    auto& rect = Object().Get<RectTransform>();
    // At scale 2, a width of 1920 pixels becomes 960 units, which `_screen` turns back into
    // pixels.
    rect.LayOut(_screen, {.max = pixels / scale});
    _graphics.clear();
    Visit(rect);
}

void Canvas::Visit(RectTransform& rect) {
    if (Graphic* graphic = rect.FindSiblings().graphic)
        _graphics.emplace_back(graphic);

    Stack* stack = rect.FindSiblings().stack;
    auto slots = stack ? stack->Arrange(rect.LocalRect()) : std::span<const Stack::Slot>();
    for (const auto& child : rect.Object().Children()) {
        auto* childRect = child->IsActive() ? child->Find<RectTransform>() : nullptr;
        if (!childRect)
            continue;
        // Slots are used up in the order of the children; a child without one gets the whole
        // rectangle and leaves the front slot for a later sibling.
        const bool hasSlot = !slots.empty() && slots.front().child == childRect;
        childRect->LayOut(rect, hasSlot ? slots.front().area : rect.LocalRect());
        slots = slots.subspan(hasSlot);

        Canvas* own = childRect->FindSiblings().canvas;
        // Cleared even when it does not override sorting now, since it may have done so at the
        // last layout and would go on drawing that list.
        if (own)
            own->_graphics.clear();
        (own && own->_overrideSorting ? own : this)->Visit(*childRect);
    }
}

float CanvasScaler::ScaleFactor() const {
    // On 1600 by 600 pixels with a reference of 800 by 600 the ratios are 2 and 1, so a match of 0
    // gives 2, 1 gives 1, and 0.5 about 1.41.
    const Vec2 ratio = Device::Current().Resolution().AsVec2() / _referenceResolution;
    return std::pow(ratio.x, 1 - _matchWidthOrHeight) * std::pow(ratio.y, _matchWidthOrHeight);
}

} // namespace Engine
