#pragma once

#include <string>

/// The ad network's names of the game's three ad units. They are build settings, so each `ID` reads them.
namespace Vantor::AdId {

struct Banner {
    static std::string ID();
};

struct Interstitial {
    static std::string ID();
};

struct VideoReward {
    static std::string ID();
};

} // namespace Vantor::AdId
