#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

/// Curves from 0 at t = 0 to 1 at t = 1.
namespace Engine::Ease {

constexpr float Linear(float t) {
    return t;
}
constexpr float In(float t) {
    return t * t;
}
constexpr float Out(float t) {
    return t * (2 - t);
}

} // namespace Engine::Ease

namespace Engine {

struct Tween {
    float seconds = 0;
    float (*ease)(float) = Ease::Linear;
    TimeMode mode = TimeMode::Scaled;

    /// Calls `apply` with the eased progress: 0 at once, a later value each frame, and exactly 1 at the end. Without
    /// a positive duration there is only the call with 1. It ends with the callback's owner.
    Handle Start(Callback<float> apply) const;

    /// The same as a routine, for a component that wants the tween to end when it is deactivated.
    Routine Run(Callback<float> apply) const;
};

} // namespace Engine
