/*
 * Maps a pointer's place along the track to a clamped value, and shows each change before raising
 * it.
 */
#include "engine/ui/controls/Slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    value = std::min(1.0f, std::max(0.0f, value)); // In this order, not-a-number becomes 0.
    if (std::exchange(_value, value) == value)
        return;
    Show();
    OnValueChanged.Raise(value);
}

void Slider::OnInitializePotentialDrag(PointerEvent& event) {
    event.usesDragThreshold = false;
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform& track = _fill.RectTransform();
    // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75.
    SetValue((track.ToLocal(event.position).x - track.LocalRect().min.x) / track.LocalRect().Size().x);
}

void Slider::Show() {
    _fill.SetFillAmount(_value);
    _handle.Placement().anchorMin.x = _handle.Placement().anchorMax.x = _value;
}

} // namespace Engine
