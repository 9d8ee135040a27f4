/*
 * Builds timers as routines that the scheduler runs under the callback's owner.
 */
#include "engine/core/Timer.h"

#include "engine/core/Errors.h"
#include "engine/core/Scheduler.h"

#include <cmath>

namespace Engine::Timer {
namespace {

Routine CallAfter(double seconds, TimeMode mode, Callback<> callback) {
    co_await WaitSeconds(seconds, mode);
    callback();
}

Routine CallEvery(double seconds, TimeMode mode, Callback<> callback) {
    const double start = Time::Now(mode);
    for (;;) {
        Errors::Guard(callback);
        // Measured from `start`, so that lateness does not add up: with `seconds` at 2, a call
        // made 5.5 after the start waits 0.5 and aims at 6.
        co_await WaitSeconds(seconds - std::fmod(Time::Now(mode) - start, seconds), mode);
    }
}

} // namespace

Handle After(double seconds, TimeMode mode, Callback<> callback) {
    // Read before the callback is moved from; within the call below, the order of evaluating the
    // arguments would be unspecified.
    const Owner owner = callback.Owner();
    return Scheduler::Start(owner, CallAfter(seconds, mode, std::move(callback)));
}

Handle Every(double seconds, TimeMode mode, Callback<> callback) {
    const Owner owner = callback.Owner();
    return Scheduler::Start(owner, CallEvery(seconds, mode, std::move(callback)));
}

} // namespace Engine::Timer
