#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"

namespace Engine {

/// A value from 0 to 1, set by pressing or dragging along a horizontal track.
class Slider final : public Component, public IDragHandler {
public:
    struct Wiring {
        /// As long as the track.
        Image& fill;
        /// A child of the fill, anchored to a point.
        RectTransform& handle;
    };

    explicit Slider(const Wiring& wiring) : _fill(wiring.fill), _handle(wiring.handle) {}

    /// Raised for every change, also one made with `SetValue`.
    Signal<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);

private:
    void OnCreate() override { Show(); }
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Show();

    Image& _fill;
    RectTransform& _handle;
    float _value = 0;
};

} // namespace Engine
