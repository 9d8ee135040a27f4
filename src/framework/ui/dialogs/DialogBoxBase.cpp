/*
 * Plays the opening and closing states through one shared routine, keeping a handle for each so
 * that the dialog can tell which is running.
 */
#include "framework/ui/dialogs/DialogBoxBase.h"

#include "framework/core/AnimationUtility.h"
#include "framework/core/PlayAnimator.h"

namespace Vantor {

void DialogBoxBase::PlayOpenAnimation(Engine::Callback<> onFinished) {
    Play(AnimationKey::UI::OPEN, _openAnimationRoutine, onFinished);
}

void DialogBoxBase::PlayCloseAnimation(Engine::Callback<> onFinished) {
    Play(AnimationKey::UI::CLOSE, _closeAnimationRoutine, onFinished);
}

void DialogBoxBase::Play(std::int32_t stateHash, Engine::Handle& routine, const Engine::Callback<>& onFinished) {
    const auto finish = [&routine, onFinished] {
        // Cleared before the callback, so that an animation which the callback starts keeps its
        // new handle.
        routine = {};
        onFinished();
    };
    routine = StartRoutine(WaitUntilAnimationFinished(_animator, stateHash, {this, finish}));
}

} // namespace Vantor
