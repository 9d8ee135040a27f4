#pragma once

namespace Vantor {

/// The list of areas to buy and to go to.
void RegisterAreaSelectScreen();

} // namespace Vantor
