#pragma once

namespace Vantor {

/// The dialog that shares a picture of the tank.
void RegisterShareScreen();

} // namespace Vantor
