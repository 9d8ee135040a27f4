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

/// A point of the screen, in pixels, where a touch would land on the shark itself now, and would still with the
/// shark or the camera `margin` pixels off (by default, 1.5 % of the screen's height); none while no such part of it
/// is in view, the camera is on its way from one view to another, or something else would take the touch.
std::optional<Engine::Vec2> FindSharkTouchPoint(const Vantor::SharkView& shark, std::optional<float> margin = {});

} // namespace Play
