#pragma once

#include "play/Arguments.h"
#include "play/Player.h"

namespace Play {

/// `sheet FILE.png shark SPECIES|all`: each species from the side, from above, three-quarter front and inside the bite
/// from its bite anchor with the jaws open, one row a species. `sheet FILE.png area ID|tutorial|all`: each area from
/// its default camera in eight directions round and one straight down. Either leaves the game in the sheet's own scene.
void DrawSheet(Player& player, Arguments& arguments);

} // namespace Play
