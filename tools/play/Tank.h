#pragma once

#include "play/Arguments.h"
#include "play/Player.h"

namespace Play {

/// `area ID`: makes that area the current one, buying those before it as needed, and reloads Home.
void GoToArea(Player& player, Arguments& arguments);

/// `stock COUNT [DAYS]`: adds that many sharks of every species in turn, DAYS old (0 by default), to the current area,
/// fills its fish and plankton, and reloads Home. The area's limit does not apply; nothing is saved.
void StockTank(Player& player, Arguments& arguments);

} // namespace Play
