#pragma once

#include "engine/io/Bitmap.h"

namespace Engine {

class Camera;

/// Draws what `camera` sees into a picture of its own, off the screen, as the render pipeline in force says. The
/// camera keeps the screen's aspect, so the picture is the middle band of its view at a screen as wide as `size`; only
/// that band is drawn. Needs the GL context; the camera need not be active.
Bitmap DrawSnapshot(Camera& camera, Size size);

} // namespace Engine
