#pragma once

namespace Vantor {

/// The faces of the ads that the desktop draws itself: cards in the game's look, marked as ads, with a true fact
/// about sharks.
void RegisterHouseAds();

} // namespace Vantor
