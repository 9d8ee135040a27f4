#pragma once

#include "engine/core/Math.h"

#include <cstdint>

// A pointer's events go to the nearest object, from the graphic it hit upwards, that has an active component with the
// interface for them; all such components of that object get them.
namespace Engine {

struct PointerEvent {
    std::int64_t pointerId = 0;
    /// In screen pixels.
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The touch was taken away, or has become another object's drag: its "up" is no tap.
    bool isCancelled = false;

    // `OnInitializePotentialDrag` may change these two.
    bool usesDragThreshold = true;
    bool canClick = true;
};

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After "up", when the pointer is still over this object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    /// At the press.
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// After "up".
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Whether the mouse wheel over it should arrive as a two-finger pinch.
    virtual bool TakesPinch() const { return false; }

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    /// Positive away from the user.
    virtual void OnScroll(float notches) = 0;

protected:
    ~IScrollHandler() = default;
};

} // namespace Engine
