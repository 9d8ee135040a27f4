#pragma once

#include "play/Player.h"

#include <istream>
#include <optional>

namespace Play {

/// Carries out a script line by line (docs/driver.md). Throws at the first command that fails, naming its line, which
/// counts from `firstLine`. Stops after a `restart`, and then gives the number of the line that follows it.
std::optional<int> RunScript(Player& player, std::istream& script, int firstLine = 1);

} // namespace Play
