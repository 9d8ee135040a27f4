/*
 * Starts an animator state and is then polled through `KeepWaiting`, first until that state is
 * current and then until it has played once.
 */
#include "framework/core/PlayAnimator.h"

#include "framework/core/AnimationUtility.h"

namespace Vantor {

PlayAnimator::PlayAnimator(Engine::Animator& animator, std::int32_t animationFullPathHashToPlay)
    : _animator(animator), _targetAnimationHash(animationFullPathHashToPlay) {
    animator.Play(_targetAnimationHash);
}

PlayAnimator::PlayAnimator(Engine::Animator& animator, std::string_view animationToPlay)
    : PlayAnimator(animator, AnimationUtility::NameToFullPathHash(animator, animationToPlay, 0)) {}

bool PlayAnimator::KeepWaiting() {
    // An animator that is gone ends the wait instead of blocking the routine.
    if (!_animator)
        return false;
    const Engine::Animator::StateInfo state = _animator->CurrentState();
    if (_isPlayingTargetAnimation)
        return state.normalizedTime < 1;
    // Progress is tested only from the next poll after the target is seen, so a previous state
    // already at 1 cannot end the wait.
    _isPlayingTargetAnimation = state.fullPathHash == _targetAnimationHash;
    return true;
}

Engine::Routine WaitUntilAnimationFinished(Engine::Ref<Engine::Animator> animator, std::int32_t stateHash,
                                           Engine::Callback<> onFinished) {
    co_await PlayAnimator(*animator, stateHash);
    onFinished();
}

} // namespace Vantor
