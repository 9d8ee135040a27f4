#pragma once

namespace Vantor::AppInitializer {

/// Puts the process-wide services in place. Once, before the first scene.
void OnInitializeBeforeSceneLoad();

/// Once, when the first scene has been built. Everything is in place by then, so it has nothing to do.
void OnInitializeAfterSceneLoad();

} // namespace Vantor::AppInitializer
