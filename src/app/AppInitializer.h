#pragma once

namespace Vantor::AppInitializer {

/// Puts the process-wide services in place. Once, before the first scene.
void OnInitializeBeforeSceneLoad();

} // namespace Vantor::AppInitializer
