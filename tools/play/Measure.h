#pragma once

#include "play/Player.h"

#include <string>
#include <vector>

namespace Play {

/// Runs and draws every frame of that much game time, and returns one line of figures.
std::string Measure(Player& player, double seconds);

/// One line of figures for the frames that `Player::StartTiming` has timed: how many, their median and longest, and
/// how many took longer than a phone's frame budget of 50 ms.
std::string SummariseTimes(std::vector<double> frameMs);

} // namespace Play
