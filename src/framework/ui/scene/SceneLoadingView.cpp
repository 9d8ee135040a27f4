/*
 * Each routine waits for one animator state to play; the finishing one then destroys the view's
 * whole object, so it runs last.
 */
#include "framework/ui/scene/SceneLoadingView.h"

#include "engine/core/Object.h"
#include "framework/core/PlayAnimator.h"

namespace Vantor {

Engine::Routine SceneLoadingView::PlayStartAnimation() {
    co_await PlayAnimator(_animator, ANIMATION_START);
}

Engine::Routine SceneLoadingView::PlayLoadingAndDestroyRoutine() {
    co_await PlayAnimator(_animator, ANIMATION_FINISH);
    Object().Destroy();
}

} // namespace Vantor
