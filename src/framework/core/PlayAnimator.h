#pragma once

#include "engine/animation/Animator.h"

#include <cstdint>
#include <string_view>

namespace Vantor {

/// Plays an animator state from its start. A routine that awaits this goes on when the state has played through once,
/// or, should the animator be sent to another state meanwhile, when that one has.
class PlayAnimator {
public:
    PlayAnimator(Engine::Animator& animator, std::int32_t animationFullPathHashToPlay);
    PlayAnimator(Engine::Animator& animator, std::string_view animationToPlay);

    bool KeepWaiting();

private:
    Engine::Ref<Engine::Animator> _animator;
    std::int32_t _targetAnimationHash;
    bool _isPlayingTargetAnimation = false;
};

/// Waits on a `PlayAnimator`, then calls back.
Engine::Routine WaitUntilAnimationFinished(Engine::Ref<Engine::Animator> animator, std::int32_t stateHash,
                                           Engine::Callback<> onFinished);

} // namespace Vantor
