#pragma once

namespace Vantor {

/// The dialog that pays out a reward.
void RegisterRewardScreens();

} // namespace Vantor
