#pragma once

#include <string>

/// The ad network's names of the game's three ad units. They are build settings.
namespace Vantor::AdId {

std::string BannerId();
std::string InterstitialId();
std::string VideoRewardId();

} // namespace Vantor::AdId
