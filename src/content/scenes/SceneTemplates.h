#pragma once

namespace Vantor {

/// The scenes, and the transition that leads from one to the next.
void RegisterScenes();

} // namespace Vantor
