#pragma once

namespace Vantor {

/// The tutorial's message window, its guides and its shops.
void RegisterTutorialScreens();

} // namespace Vantor
