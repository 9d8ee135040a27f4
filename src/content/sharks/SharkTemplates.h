#pragma once

#include "data/master/SharkType.h"

#include <vector>

namespace Engine {
class Object;
}

namespace Vantor {

/// The close-up camera's field of view from top to bottom, in degrees, for which each species' camera distances are
/// chosen: from its default distance the screen holds the whole shark, as a screen of `FOCUS_ASPECT` does when the
/// screen is wider.
inline constexpr float FOCUS_FIELD_OF_VIEW = 40;
/// Width over height.
inline constexpr float FOCUS_ASPECT = 9.0f / 16;

/// Builds the template of a species: its model, animator, body and the world's view, sensor and mouth.
void BuildShark(Engine::Object& root, SharkType type);

/// Starts making the models of these species on threads of their own, so that their templates' first builds find
/// them made; a species that is made or under way, or that has no shape, is left alone. A model that fails to be made
/// fails that build.
void PrepareSharkModels(const std::vector<SharkType>& types);

/// Whether the species' template builds without waiting for its model: made already, or made on its thread.
bool IsSharkModelReady(SharkType type);

/// Lets go of the species' model when no shark is left that uses it, so that a model made only to be looked at does
/// not stay for the run. The next template build of the species makes it again.
void ReleaseSharkModel(SharkType type);

/// Makes the eight shark templates loadable under `ResourcePath::SHARK_ROOT` and the species' number.
void RegisterSharks();

} // namespace Vantor
