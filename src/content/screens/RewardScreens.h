#pragma once

namespace Vantor {

/// The dialog that pays out a reward, the points built up while the player was away, and the rewarded video's window.
void RegisterRewardScreens();

} // namespace Vantor
