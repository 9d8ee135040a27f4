#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvent.h"

namespace Vantor {

/// Swallows the pointers on its object's graphics, and raises `OnClicked` for a tap that passes the click guard.
class InputBlocker final : public Engine::Component, public Engine::IPressHandler, public Engine::IDragHandler {
public:
    Engine::Signal<> OnClicked;

private:
    void OnPointerDown(const Engine::PointerEvent&) override { _isDragged = false; }
    void OnPointerClick(const Engine::PointerEvent&) override;
    void OnBeginDrag(const Engine::PointerEvent&) override { _isDragged = true; }

    bool _isDragged = false;
};

} // namespace Vantor
