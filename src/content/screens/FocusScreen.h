#pragma once

namespace Vantor {

/// The shark close-up and the dialog that names a shark.
void RegisterFocusScreens();

} // namespace Vantor
