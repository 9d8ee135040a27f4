#pragma once

namespace Vantor {

/// Makes the game's layers, scenes and templates known to the running engine.
void RegisterContent();

/// What a host calls once its services and the engine are up: registers the content and loads the first scene.
void StartGame();

} // namespace Vantor
