#pragma once

#include "play/Player.h"

#include <istream>

namespace Play {

/// Kills this process and starts korrino-play again in its place, on the same data folder and device, with the clock
/// where it is now, to carry out the rest of `script` from line `nextLine`. What the game has not saved is lost, as
/// on a phone. Returns only by throwing.
[[noreturn]] void Restart(const Player& player, const Player::Options& options, std::istream& script, int nextLine);

} // namespace Play
