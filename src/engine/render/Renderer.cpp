#include "engine/render/Renderer.h"

#include "engine/core/Errors.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>

namespace Engine {
namespace {

constexpr GLuint SCREEN = 0;

void Clear(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

FrameStats DrawPasses(GLuint framebuffer, Viewport viewport) {
    FrameStats stats;
    Clear(framebuffer);
    glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
    for (RenderPass* pass : RenderPass::Active())
        Errors::Guard([&] { pass->Draw({.framebuffer = framebuffer, .viewport = viewport, .stats = stats}); });
    return stats;
}

} // namespace

bool Renderer::IsSoftware() const {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::initializer_list{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [name](const char* software) { return name.find(software) != name.npos; });
}

FrameStats Renderer::Draw(Viewport area, Size resolution) {
    if (resolution == area.size) {
        _reduced.reset();
        return DrawPasses(SCREEN, area);
    }
    if (!_reduced || _reduced->Size() != resolution)
        _reduced.emplace(resolution);
    const FrameStats stats = DrawPasses(_reduced->Framebuffer(), {.size = resolution});
    Clear(SCREEN);
    _reduced->CopyTo(SCREEN, area);
    return stats;
}

void Renderer::Finish() const {
    glFinish();
}

Bitmap Renderer::ReadScreen(Viewport area) const {
    Bitmap bitmap = Bitmap::Blank(area.size);
    glBindFramebuffer(GL_FRAMEBUFFER, SCREEN);
    glReadPixels(area.x, area.y, area.size.width, area.size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    const int rowSize = area.size.width * Bitmap::CHANNELS;
    const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{y} * rowSize; };
    for (int y = 0; y < area.size.height / 2; ++y) // GL's rows run from the bottom.
        std::swap_ranges(row(y), row(y + 1), row(area.size.height - 1 - y));
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::CHANNELS)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

} // namespace Engine
