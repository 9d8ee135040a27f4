/*
 * Moves a real and a scaled clock forward at each `Advance`. The scaled share also fills
 * `_unsimulated`, which `TakeFixedStep` pays out in steps of 20 ms until less than one is left.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::nanoseconds FIXED_STEP = 20ms;
static_assert(std::chrono::duration<float>(FIXED_STEP).count() == Time::FIXED_DELTA);

/// The most that one frame counts for in game time, which bounds the physics steps that a stall can ask for.
constexpr std::chrono::nanoseconds LONGEST_FRAME = 100ms;

} // namespace

double Time::Now(TimeMode mode) {
    return std::chrono::duration<double>(LineOf(mode).now).count();
}

float Time::Delta(TimeMode mode) {
    return static_cast<float>(std::chrono::duration<double>(LineOf(mode).delta).count());
}

std::int64_t Time::FrameCount() {
    return Current()._frameCount;
}

float Time::FixedStepFraction() {
    // Below 1 once `TakeFixedStep` has returned false; 10 ms left over gives 0.5.
    return std::chrono::duration<float>(Current()._unsimulated) / FIXED_STEP;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so scaled time cannot run backwards.
    Current()._scale = std::max(0.0f, scale);
}

const Time::Line& Time::LineOf(TimeMode mode) {
    return mode == TimeMode::Scaled ? Current()._scaled : Current()._unscaled;
}

void Time::Advance(Duration elapsed) {
    ++_frameCount;
    _unscaled.delta = elapsed;
    _unscaled.now += elapsed;
    // A frame of 250 ms at scale 0.5 counts as 100 * 0.5 = 50 ms. Starting with nothing
    // unsimulated, that is two fixed steps, with 10 ms carried over.
    _scaled.delta = std::chrono::round<Duration>(std::min(elapsed, LONGEST_FRAME) * _scale);
    _scaled.now += _scaled.delta;
    _unsimulated += _scaled.delta;
}

bool Time::TakeFixedStep() {
    if (_unsimulated < FIXED_STEP)
        return false;
    _unsimulated -= FIXED_STEP;
    return true;
}

} // namespace Engine
