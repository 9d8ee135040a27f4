#pragma once

#include "play/Player.h"

namespace Play {

/// When a full-screen ad appears within 3 s, lets it play out and closes it with a real touch. Throws when it
/// cannot be closed.
void WatchAd(Player& player);

} // namespace Play
