#pragma once

#include "data/master/SharkType.h"

#include <vector>

namespace Vantor {

/// Makes the places of the sharks of the first look at the sea loadable under `ResourcePath::TUTORIAL_UNIT_LOCATOR`.
void RegisterTutorialSharks();

/// The species of that first look, each once.
std::vector<SharkType> TutorialSpecies();

} // namespace Vantor
