#pragma once

#include "engine/io/Bitmap.h"

#include <span>

namespace Engine {

class Camera;

struct CaptureOptions {
    /// The picture's size in pixels. The cameras keep the screen's aspect, so at another shape the picture is the
    /// middle band of their view at a screen as wide as it; only that band is drawn.
    Size size;
    /// Samples a pixel: more than one smooths the edges, as many as the context allows.
    int samples = 1;
};

/// Draws `cameras` in order, each over the one before, into a picture of their own, off the screen, as the render
/// pipeline in force says. Nothing else is in it: no canvas, and no camera that is not named; a named one need not be
/// active. Every pixel is opaque. Needs the GL context.
Bitmap CaptureCameras(std::span<Camera* const> cameras, CaptureOptions options);

} // namespace Engine
