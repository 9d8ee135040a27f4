#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

/// Calls on later frames. A timer ends with its callback's owner, and goes on while that owner is only inactive.
namespace Engine::Timer {

/// Calls once, on the first later frame that is `seconds` or more from now.
Handle After(double seconds, TimeMode mode, Callback<> callback);

/// Calls at once, then every `seconds` (above 0). Ticks that a long frame missed are not made up.
Handle Every(double seconds, TimeMode mode, Callback<> callback);

} // namespace Engine::Timer
