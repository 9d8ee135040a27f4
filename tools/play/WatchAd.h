#pragma once

#include "play/Player.h"

namespace Play {

/// When a full-screen ad appears within 3 s, lets it play out and closes it with a real touch. Throws when it
/// cannot be closed.
void WatchAd(Player& player);

/// When a rewarded video appears within 3 s, leaves it a second later, before it has paid, with a real touch on its
/// close button. Throws when there is none, or when the video does not close.
void LeaveAd(Player& player);

} // namespace Play
