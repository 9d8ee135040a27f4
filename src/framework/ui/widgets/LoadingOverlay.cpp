/*
 * Shows the overlay by activating it and playing its opening state, and hides it through a routine
 * that deactivates it after the closing state.
 */
#include "framework/ui/widgets/LoadingOverlay.h"

#include "engine/core/Object.h"
#include "framework/core/AnimationUtility.h"
#include "framework/core/PlayAnimator.h"

namespace Vantor {

void LoadingOverlay::Show() {
    // Otherwise a fade under way would still deactivate the overlay just shown.
    _hideRoutine.Stop();
    Object().SetActive(true);
    _blocker.SetRaycastTarget(true);
    _animator.Play(AnimationKey::UI::OPEN);
}

void LoadingOverlay::Hide() {
    if (!_hideRoutine.IsRunning())
        _hideRoutine = StartRoutine(HideRoutine());
}

Engine::Routine LoadingOverlay::HideRoutine() {
    _blocker.SetRaycastTarget(false);
    co_await PlayAnimator(_animator, AnimationKey::UI::CLOSE);
    Object().SetActive(false);
}

} // namespace Vantor
