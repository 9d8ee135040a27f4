#pragma once

namespace Vantor {

/// Makes the places of the sharks of the first look at the sea loadable under `ResourcePath::TUTORIAL_UNIT_LOCATOR`.
void RegisterTutorialSharks();

} // namespace Vantor
