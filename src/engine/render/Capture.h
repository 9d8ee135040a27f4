#pragma once

#include "engine/io/Bitmap.h"

#include <span>

namespace Engine {

class Camera;

/// Draws `cameras` in order, each over the one before, into a picture of the screen's resolution, off screen and
/// with smooth edges. Nothing else is in it: no canvas, and no camera that is not named. Every pixel is opaque.
/// Needs the renderer.
Bitmap CaptureCameras(std::span<Camera* const> cameras);

} // namespace Engine
