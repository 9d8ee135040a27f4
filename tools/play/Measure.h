#pragma once

#include "play/Player.h"

#include <string>

namespace Play {

/// Runs and draws every frame of that much game time, and returns one line of figures.
std::string Measure(Player& player, double seconds);

} // namespace Play
