#pragma once

namespace Vantor {

/// Registers the audio manager's template, with its mixer.
void RegisterSound();

} // namespace Vantor
