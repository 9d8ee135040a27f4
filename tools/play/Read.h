#pragma once

#include "play/Player.h"

namespace Play {

/// Waits up to a minute for a tutorial message to come to rest on top, then taps through its sentences as a player
/// would until it has left the stack. Throws when none comes, or when it will not go.
void Read(Player& player);

} // namespace Play
