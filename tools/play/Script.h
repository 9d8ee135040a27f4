#pragma once

#include "play/Player.h"

#include <istream>

namespace Play {

/// Carries out a script line by line (docs/driver.md). Throws at the first command that fails, naming its line.
void RunScript(Player& player, std::istream& script);

} // namespace Play
