/*
 * Renders a camera into a temporary target, reads the pixels back and flips them into a bitmap
 * whose first row is the top.
 */
#include "engine/render/Snapshot.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace Engine {

Bitmap DrawSnapshot(Camera& camera, Size size) {
    const RenderTarget target(size);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(0, 0, size.width, size.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The whole view reaches past the target above and below, where nothing is drawn.
    const int viewHeight = std::max(
        size.height, static_cast<int>(std::lround(static_cast<float>(size.width) / std::max(Camera::Aspect(), 0.01f))));
    // With an aspect of 2, a 400 by 100 picture gets a view 200 high at y = -50, so its middle 100
    // rows land on the target.
    const Viewport view{.y = (size.height - viewHeight) / 2, .size = {size.width, viewHeight}};
    FrameStats stats;
    camera.Draw({.framebuffer = target.Framebuffer(), .viewport = view, .stats = stats});

    Bitmap picture = Bitmap::Blank(size);
    // The read takes whatever framebuffer is bound, which the camera's passes may have changed.
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const int rowSize = size.width * Bitmap::CHANNELS;
    const auto row = [&](int y) { return picture.pixels.begin() + std::ptrdiff_t{y} * rowSize; };
    // Stopping at half the height swaps each pair once; an odd middle row stays put.
    for (int y = 0; y < size.height / 2; ++y) // GL's rows run from the bottom.
        std::swap_ranges(row(y), row(y + 1), row(size.height - 1 - y));
    return picture;
}

} // namespace Engine
