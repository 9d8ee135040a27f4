#include "engine/render/Capture.h"

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

Bitmap CaptureCameras(std::span<Camera* const> cameras, CaptureOptions options) {
    const Size size = options.size;
    Bitmap bitmap = Bitmap::Blank(size);
    if (size.width <= 0 || size.height <= 0)
        return bitmap;

    const RenderTarget drawn(size, options.samples);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.Framebuffer());
    glViewport(0, 0, size.width, size.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The whole view reaches past the picture above and below, where nothing is drawn.
    const int viewHeight = std::max(
        size.height, static_cast<int>(std::lround(static_cast<float>(size.width) / std::max(Camera::Aspect(), 0.01f))));
    const Viewport view{.y = (size.height - viewHeight) / 2, .size = {size.width, viewHeight}};
    FrameStats stats;
    for (Camera* camera : cameras)
        if (camera)
            Errors::Guard(
                [&] { camera->Draw({.framebuffer = drawn.Framebuffer(), .viewport = view, .stats = stats}); });

    // GL reads only from a picture of one sample a pixel: one of more is resolved into such a picture first.
    std::optional<RenderTarget> resolved;
    if (drawn.Samples() > 1) {
        resolved.emplace(size);
        drawn.CopyTo(resolved->Framebuffer(), {.size = size});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, resolved ? resolved->Framebuffer() : drawn.Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const int rowSize = size.width * Bitmap::CHANNELS;
    const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{y} * rowSize; };
    for (int y = 0; y < size.height / 2; ++y) // GL's rows run from the bottom.
        std::swap_ranges(row(y), row(y + 1), row(size.height - 1 - y));
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::CHANNELS)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

} // namespace Engine
