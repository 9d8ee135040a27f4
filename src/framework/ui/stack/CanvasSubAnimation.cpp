/*
 * Plays one state at a time on an animator that is enabled only while it plays.
 */
#include "framework/ui/stack/CanvasSubAnimation.h"

#include "framework/core/AnimationUtility.h"
#include "framework/core/PlayAnimator.h"

namespace Vantor {

void CanvasSubAnimation::PlayOpenAnimation() {
    Restart(AnimationKey::UI::OPEN);
}

void CanvasSubAnimation::PlayCloseAnimation() {
    Restart(AnimationKey::UI::CLOSE);
}

void CanvasSubAnimation::Restart(std::int32_t stateKey) {
    // An older routine left running would disable the animator in the middle of the new animation.
    _routine.Stop();
    _routine = StartRoutine(PlayAnimation(stateKey));
}

Engine::Routine CanvasSubAnimation::PlayAnimation(std::int32_t stateKey) {
    _animator.SetEnabled(true);
    co_await PlayAnimator(_animator, stateKey);
    _animator.SetEnabled(false);
}

} // namespace Vantor
