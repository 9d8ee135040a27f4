#pragma once

#include "data/master/SharkType.h"

namespace Engine {
class Object;
}

namespace Vantor {

/// Builds the template of a species: its model, animator, body and the world's view, sensor and mouth.
void BuildShark(Engine::Object& root, SharkType type);

/// Makes the eight shark templates loadable under `ResourcePath::SHARK_ROOT` and the species' number.
void RegisterSharks();

} // namespace Vantor
