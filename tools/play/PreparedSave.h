#pragma once

#include "framework/core/DateTime.h"

#include <string_view>

namespace Play {

/// Writes the save that `description` describes, as the game's own encrypted save file, where the game will look for
/// it. The description is JSON with readable keys (docs/driver.md); its times are Unix seconds, or relative to `now`
/// as "now", "-3d", "-2h30m", "+90s". Throws at the first thing it does not know.
void WritePreparedSave(std::string_view description, Vantor::UnixTime now);

} // namespace Play
