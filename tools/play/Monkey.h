#pragma once

#include "play/Player.h"

namespace Play {

/// `count` random actions, drawn from the run's seed: taps, mostly on live controls and often while something still
/// moves, drags, pinches, text, the back key, pauses and clock jumps both ways. A confirmed quit is ignored. Every so
/// often, and at the end, it finds its way back to Home. Throws, naming the last actions, when an exception escapes
/// the game, a position is not finite, or there is no way back to Home.
void Monkey(Player& player, int count);

} // namespace Play
