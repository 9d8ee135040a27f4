#pragma once

namespace Vantor {

/// The full-screen effect of a shark's bite.
void RegisterBiteScreen();

} // namespace Vantor
