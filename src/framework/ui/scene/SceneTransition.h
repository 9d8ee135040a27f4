#pragma once

#include "engine/core/Template.h"
#include "framework/core/SingletonComponent.h"
#include "framework/ui/scene/SceneLoadingView.h"

#include <string>

namespace Vantor {

namespace CacheCleaner {
/// Frees the assets that nothing uses any more.
void ClearAll();
} // namespace CacheCleaner

/// Changes the scene behind a loading view. It is kept across scenes.
class SceneTransition final : public SingletonComponent<SceneTransition> {
public:
    struct Wiring {
        Engine::Template defaultLoadTemplate;
        /// The least seconds of game time from the start of the load to the new scene.
        float minLoadDuration = 0.5f;
    };

    explicit SceneTransition(Wiring wiring)
        : _defaultLoadTemplate(std::move(wiring.defaultLoadTemplate)), _minLoadDuration(wiring.minLoadDuration) {}

    /// Is ignored while another transition has yet to bring in its scene. `onCompleted` runs when the loading view
    /// has played out.
    void TransitionScene(std::string sceneName, Engine::Callback<> onCompleted);
    /// A transition has been asked for and its scene has not yet taken over.
    bool IsTransitioning() const { return _transitionRoutine.IsRunning(); }

private:
    Engine::Routine TransitionRoutine(std::string sceneName, SceneLoadingView* loadingView,
                                      Engine::Callback<> onCompleted);

    Engine::Template _defaultLoadTemplate;
    float _minLoadDuration;
    Engine::Handle _transitionRoutine;
};

} // namespace Vantor
