/*
 * Runs one routine per scene change: cover the screen, load in the background, activate, then
 * uncover. The routine's handle doubles as the busy flag.
 */
#include "framework/ui/scene/SceneTransition.h"

#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"

namespace Vantor {

void CacheCleaner::ClearAll() {
    Engine::Resources::UnloadUnused();
}

void SceneTransition::TransitionScene(std::string sceneName, Engine::Callback<> onCompleted) {
    // A request dropped here never has its callback run.
    if (_transitionRoutine.IsRunning())
        return;
    auto& loadingView = _defaultLoadTemplate.Instantiate(Object()).Get<SceneLoadingView>();
    _transitionRoutine = StartRoutine(TransitionRoutine(std::move(sceneName), &loadingView, std::move(onCompleted)));
}

Engine::Routine SceneTransition::TransitionRoutine(std::string sceneName, SceneLoadingView* loadingView,
                                                   Engine::Callback<> onCompleted) {
    co_await loadingView->PlayStartAnimation();
    CacheCleaner::ClearAll();

    const auto load = Engine::Scenes::LoadAsync(sceneName);
    // Holds the built scene back until the minimum time is over. The wait starts after the load,
    // so both run side by side.
    load->SetAllowActivation(false);
    co_await Engine::WaitSeconds(_minLoadDuration);
    while (load->Progress() < Engine::SceneLoad::BUILT)
        co_await Engine::NextFrame();
    load->SetAllowActivation(true);
    while (!load->IsDone())
        co_await Engine::NextFrame();

    // Lets the next transition be requested while this view is still playing out.
    _transitionRoutine = {};
    CacheCleaner::ClearAll();
    co_await loadingView->PlayLoadingAndDestroyRoutine();
    onCompleted();
}

} // namespace Vantor
