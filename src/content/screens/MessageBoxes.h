#pragma once

namespace Vantor {

/// The two kinds of box, and the provider that holds them.
void RegisterMessageBoxes();

} // namespace Vantor
