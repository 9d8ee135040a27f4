/*
 * Turns drags, wheel notches and leftover speed into one offset, and places the content and the
 * thumb by it. The pointer handlers change the offset as events come; each late update then
 * measures the speed while a pointer drags, or else glides and springs back, and shows the result.
 * Dragging and gliding may pass the ends that `MaxOffset` sets, while `SetOffset` clamps to them
 * and stops all motion.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Rates are per second: something shrinks by the factor e in 1 / rate seconds.
constexpr float FRICTION_RATE = 3.5f;
constexpr float OVERSHOOT_FRICTION_RATE = 30;
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_SMOOTHING_RATE = 25;

constexpr float OVERSHOOT_DRAG_SHARE = 0.35f;
constexpr float UNITS_PER_NOTCH = 160;
constexpr float RESTING_SPEED = 4;
/// A press on content that moves faster than this only stops it.
constexpr float FLYING_SPEED = 300;
constexpr float LEAST_THUMB_SHARE = 0.1f;

} // namespace

float ScrollView::ViewHeight() const {
    return Object().Get<RectTransform>().LocalRect().Size().y;
}

void ScrollView::SetOffset(float offset) {
    // Last frame's offset moves along, so that a jump during a drag is not measured as speed.
    _offsetLastFrame = _offset = std::clamp(offset, 0.0f, MaxOffset());
    _velocity = 0;
}

float ScrollView::NormalizedPosition() const {
    return MaxOffset() > 0 ? std::clamp(_offset / MaxOffset(), 0.0f, 1.0f) : 0;
}

float ScrollView::PreferredHeight(float width) {
    auto* element = _content.Placement().fitsHeight ? _content.Object().Find<ILayoutElement>() : nullptr;
    const Vec2 placed = _content.Placement().In({.max = {width, 0}}).Size();
    return element ? element->PreferredHeight(placed.x) : placed.y;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta(TimeMode::Unscaled);
    // During a drag the speed is a running mean, which smooths uneven frames and is what the
    // content glides on with after release. At 1/60 s the old value keeps a weight of exp(-25/60),
    // about 0.66. A frame of no duration is skipped, as it would divide by zero.
    if (!_pointer)
        Glide(seconds);
    else if (seconds > 0)
        _velocity =
            std::lerp((_offset - _offsetLastFrame) / seconds, _velocity, std::exp(-VELOCITY_SMOOTHING_RATE * seconds));
    _offsetLastFrame = _offset;
    Show();
}

void ScrollView::OnInitializePotentialDrag(PointerEvent& event) {
    // Must be read before the next line clears the speed.
    event.canClick = std::abs(_velocity) < FLYING_SPEED;
    _velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!_pointer && MaxOffset() > 0)
        _pointer = event.pointerId;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_pointer != event.pointerId)
        return;
    const auto& view = Object().Get<RectTransform>();
    const float distance = view.ToLocal(event.position).y - view.ToLocal(event.position - event.delta).y;
    const float overshootBefore = Overshoot();
    _offset += distance;
    // Only the part of the step beyond an end is slowed. With an end at 500, a drag of 30 from 490
    // gives 520, then takes back 20 * 0.65 and leaves 507.
    _offset -= (Overshoot() - overshootBefore) * (1 - OVERSHOOT_DRAG_SHARE);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_pointer == event.pointerId)
        _pointer.reset();
}

void ScrollView::OnScroll(float notches) {
    SetOffset(_offset - notches * UNITS_PER_NOTCH);
}

float ScrollView::MaxOffset() const {
    const Placement& placement = _content.Placement();
    const float height = (placement.fitsHeight ? _content.LocalRect() : placement.In({})).Size().y;
    const float hidden = height - ViewHeight();
    return hidden < 1 ? 0 : hidden;
}

float ScrollView::Overshoot() const {
    return _offset - std::clamp(_offset, 0.0f, MaxOffset());
}

void ScrollView::Glide(float seconds) {
    const float friction = Overshoot() == 0 ? FRICTION_RATE : OVERSHOOT_FRICTION_RATE;
    const float kept = std::exp(-friction * seconds);
    // The exact distance covered under decaying speed, so that the path hardly depends on the
    // frame rate. At 700 units a second and a friction of 3.5, the content glides 200 units in
    // all.
    _offset += _velocity * (1 - kept) / friction;
    _velocity *= kept;
    _offset -= Overshoot() * (1 - std::exp(-SPRING_RATE * seconds));
    if (std::abs(_velocity) < RESTING_SPEED && std::abs(Overshoot()) < 0.5f)
        SetOffset(_offset);
}

void ScrollView::Show() {
    _content.Transform().SetLocalPosition({0, _offset, 0});
    if (!_thumb)
        return;
    _thumb->Object().SetActive(MaxOffset() > 0);
    // A view of 300 on content of 1200 gives a share of 0.25; halfway down, the thumb then spans
    // 0.375 to 0.625 of its parent.
    const float share = std::max(LEAST_THUMB_SHARE, ViewHeight() / std::max(1.0f, ViewHeight() + MaxOffset()));
    _thumb->Placement().anchorMax.y = 1 - NormalizedPosition() * (1 - share);
    _thumb->Placement().anchorMin.y = _thumb->Placement().anchorMax.y - share;
}

} // namespace Engine
