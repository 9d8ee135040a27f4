#pragma once

#include "framework/core/DateTime.h"

/// The clock of every game rule. It is the device's: when the player moves that, the game's time moves with it.
namespace Vantor::TimeProvider {

UnixTime UnixTimeNow();
/// The local date and time, to the second.
DateTime Now();

} // namespace Vantor::TimeProvider
