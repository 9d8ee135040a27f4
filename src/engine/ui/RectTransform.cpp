/*
 * Resolves placements into local rectangles, and carries the screen matrix, clip and alpha down
 * the tree. `LayOut` builds on the parent's finished results, so the parent must be laid out
 * first. The matrix holds two axes and an origin, through which points are converted both ways.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Stack.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

Placement Placement::Inset(float horizontal, float vertical) {
    return {.offsetMin = {horizontal, vertical}, .offsetMax = {-horizontal, -vertical}};
}

Placement Placement::At(Vec2 anchor, Vec2 size, Vec2 shift) {
    // With the anchor (1, 1) and a size of 100 by 40 the corner is (-100, -40), so the upper-right
    // corners of the two rectangles meet.
    const Vec2 corner = shift - size * anchor;
    return {.anchorMin = anchor, .anchorMax = anchor, .offsetMin = corner, .offsetMax = corner + size};
}

Placement Placement::Band(float anchorY, float height) {
    Placement band = At({0, anchorY}, {0, height});
    band.anchorMax.x = 1;
    // A band fitted to its content then keeps this edge in place and grows from it.
    band.pivot.y = anchorY;
    return band;
}

Rect Placement::In(const Rect& parent) const {
    return {parent.At(anchorMin) + offsetMin, parent.At(anchorMax) + offsetMax};
}

float RectTransform::PreferredHeight(float width) const {
    // Within a parent of no height, a stretched placement is left with only its offsets: vertical
    // margins of 8 give -16, so content of 50 asks for 66.
    const Vec2 own = _placement.In({.max = {width, 0}}).Size();
    return _placement.IsStretched(1) ? ContentHeight(own.x) - own.y : own.y;
}

bool RectTransform::IsFlexible() const {
    const ILayoutElement* content = FindSiblings().content;
    return content && content->IsFlexible() && _placement.IsStretched(1);
}

Vec2 RectTransform::ToLocal(Vec2 screenPoint) const {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Vec2 offset = screenPoint - _toScreen[2];
    // Solves offset = x * first axis + y * second axis by Cramer's rule; the divisor is zero when
    // the axes collapse.
    return Vec2(cross(offset, _toScreen[1]), cross(_toScreen[0], offset)) / cross(_toScreen[0], _toScreen[1]);
}

Rect RectTransform::ScreenBounds() const {
    const Vec2 center = ToScreen(_localRect.Center());
    const Vec2 half = _localRect.Size() * 0.5f;
    // Adds up how far both half axes reach, which encloses a turned rectangle: a square of 100 at
    // 45 degrees gives about 141 each way.
    const Vec2 reach = glm::abs(_toScreen[0]) * half.x + glm::abs(_toScreen[1]) * half.y;
    return {center - reach, center + reach};
}

const RectTransform::Siblings& RectTransform::FindSiblings() const {
    // Components are added but never taken away, so their number tells whether anything has changed.
    if (const Engine::Object& object = Object(); _siblings.componentCount != object.Components().size())
        _siblings = {object.Components().size(), object.Find<Canvas>(),         object.Find<CanvasGroup>(),
                     object.Find<Graphic>(),     object.Find<ILayoutElement>(), object.Find<RectMask>(),
                     object.Find<Stack>()};
    return _siblings;
}

float RectTransform::ContentHeight(float width) const {
    ILayoutElement* content = FindSiblings().content;
    return content ? content->PreferredHeight(width) : 0;
}

void RectTransform::LayOut(const RectTransform& parent, const Rect& slot) {
    const Rect area = _placement.In(slot);
    // Margins larger than the slot would make the size negative.
    Vec2 size = glm::max(area.Size(), 0.0f);
    if (_placement.fitsHeight) {
        const float needed = ContentHeight(size.x);
        size.y = _placement.IsStretched(1) ? std::min(size.y, needed) : needed;
    }
    _localRect = {-size * _placement.pivot, size * (1.0f - _placement.pivot)};

    const Engine::Transform& transform = Transform();
    const auto axis = [&](Vec3 unit) {
        // The final 0 leaves out the parent's origin, since an axis is a direction and not a
        // point.
        return parent._toScreen * Vec3(Vec2(transform.LocalRotation() * (unit * transform.LocalScale())), 0);
    };
    _toScreen = {axis({1, 0, 0}), axis({0, 1, 0}),
                 parent.ToScreen(area.At(_placement.pivot) + Vec2(transform.LocalPosition()))};

    const Siblings& siblings = FindSiblings();
    _alpha = parent._alpha * (siblings.group ? siblings.group->Alpha() : 1);
    // Must follow the new rectangle and matrix, from which `ScreenBounds` is computed. A turned
    // mask clips to its upright bounds.
    _clip = siblings.mask ? parent._clip.Intersection(ScreenBounds()) : parent._clip;
}

} // namespace Engine
