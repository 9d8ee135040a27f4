#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvent.h"

namespace Engine {

/// Raises `OnClick` for a tap on a graphic at or below its object. How it looks is up to other components.
class Button final : public Component, public IPressHandler {
public:
    Signal<> OnClick;

    /// One that is not interactable still swallows taps.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    bool IsPressed() const { return _isInteractable && _pointersDown > 0; }

private:
    void OnDisable() override { _pointersDown = 0; }

    void OnPointerDown(const PointerEvent&) override { ++_pointersDown; }
    void OnPointerUp(const PointerEvent&) override { _pointersDown = std::max(0, _pointersDown - 1); }
    void OnPointerClick(const PointerEvent&) override {
        if (_isInteractable)
            OnClick.Raise();
    }

    int _pointersDown = 0;
    bool _isInteractable = true;
};

} // namespace Engine
