/*
 * Plays a tween as a routine that calls back once a frame.
 */
#include "engine/core/Tween.h"

#include "engine/core/Scheduler.h"

namespace Engine {
namespace {

Routine Play(Tween tween, Callback<float> apply) {
    for (float elapsed = 0; elapsed < tween.seconds; elapsed += Time::Delta(tween.mode)) {
        apply(tween.ease(elapsed / tween.seconds));
        co_await NextFrame();
    }
    // The last step usually overshoots `seconds`, so the end value is given outright.
    apply(1);
}

} // namespace

Handle Tween::Start(Callback<float> apply) const {
    const Owner owner = apply.Owner();
    return Scheduler::Start(owner, Run(std::move(apply)));
}

Routine Tween::Run(Callback<float> apply) const {
    // `Play` takes copies, so the routine does not need this `Tween` to stay alive.
    return Play(*this, std::move(apply));
}

} // namespace Engine
