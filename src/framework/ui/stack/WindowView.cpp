/*
 * Plays the opening or closing state on the window's animator, tracks each through its own routine
 * handle, and calls back once the state has finished, or at once without an animator.
 */
#include "framework/ui/stack/WindowView.h"

#include "framework/core/AnimationUtility.h"
#include "framework/core/PlayAnimator.h"

namespace Vantor {

void WindowView::PlayOpenAnimation(Engine::Callback<> onFinished) {
    Play(AnimationKey::UI::OPEN, _openAnimationRoutine, onFinished);
}

void WindowView::PlayCloseAnimation(Engine::Callback<> onFinished) {
    Play(AnimationKey::UI::CLOSE, _closeAnimationRoutine, onFinished);
}

void WindowView::Play(std::int32_t stateHash, Engine::Handle& routine, const Engine::Callback<>& onFinished) {
    if (!_animator) {
        onFinished();
        return;
    }
    const auto finish = [this, &routine, onFinished] {
        // Cleared before the check below, so that only the other animation can keep the animator
        // enabled.
        routine = {};
        _animator->SetEnabled(IsPlayingOpenAnimation() || IsPlayingCloseAnimation());
        onFinished();
    };
    _animator->SetEnabled(true);
    routine = StartRoutine(WaitUntilAnimationFinished(*_animator, stateHash, {this, finish}));
}

} // namespace Vantor
