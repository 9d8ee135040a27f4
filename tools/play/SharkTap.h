#pragma once

#include "play/Player.h"

#include <optional>

namespace Vantor {
class SharkView;
}

namespace Play {

/// `tap-shark [N]`: a real touch on the Nth shark of the tank (from 0, in the order they were added), then 0.3 s.
/// Waits up to 60 s for a part of it to be in view and free for a finger. Throws when there is no such shark or it
/// never is.
void TapShark(Player& player, int index);

/// A point of the screen, in pixels, where a touch would land on the shark itself now; none while no part of it is
/// in view, or something else would take the touch.
std::optional<Engine::Vec2> FindSharkTouchPoint(const Vantor::SharkView& shark);

} // namespace Play
