#include "engine/render/Renderer.h"

#include "engine/core/Errors.h"
#include "engine/render/Program.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/WorldPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine {
namespace {

constexpr GLuint SCREEN = 0;

/// Blackens a framebuffer. Its depth is the world's to clear, which only the world uses.
void Clear(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool Covers(Viewport area, Size size) {
    return area.x <= 0 && area.y <= 0 && area.x + area.size.width >= size.width &&
           area.y + area.size.height >= size.height;
}

void DrawPasses(GLuint framebuffer, Viewport viewport, bool world, FrameStats& stats) {
    glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
    for (RenderPass* pass : RenderPass::Active())
        if (pass->DrawsWorld() == world)
            Errors::Guard([&] { pass->Draw({.framebuffer = framebuffer, .viewport = viewport, .stats = stats}); });
}

/// Makes `target` fit, keeping it when it does.
RenderTarget& Fit(std::optional<RenderTarget>& target, Size size, int samples) {
    if (!target || target->Size() != size || target->Samples() != samples)
        target.emplace(size, samples);
    return *target;
}

/// Draws a picture over the viewport, as the variant of the shader `smooth` says.
class PictureShader {
public:
    explicit PictureShader(std::string_view variant)
        : _program("Shaders/smooth", variant), _texel(_program.Location("texel")) {
        _program.BindSampler("picture", 0);
        glGenVertexArrays(1, &_vertexArray);
    }
    PictureShader(const PictureShader&) = delete;
    PictureShader& operator=(const PictureShader&) = delete;
    ~PictureShader() { glDeleteVertexArrays(1, &_vertexArray); }

    void Draw(const RenderTarget& picture) const {
        _program.Use();
        glUniform2f(_texel, 1.0f / static_cast<float>(picture.Size().width),
                    1.0f / static_cast<float>(picture.Size().height));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture.ColorTexture());
        glBindVertexArray(_vertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        // Not to be left bound while the next frame draws into it.
        glBindTexture(GL_TEXTURE_2D, 0);
    }

private:
    Program _program;
    int _texel;
    unsigned _vertexArray = 0;
};

/// Softens the edges of a picture drawn at its own size.
struct EdgeSmoother : PictureShader {
    EdgeSmoother() : PictureShader("SMOOTH") {}
};

/// Stretches a picture over the viewport.
struct Stretcher : PictureShader {
    Stretcher() : PictureShader("STRETCH") {}
};

int MostSamples() {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::max(most, 1);
}

} // namespace

bool Renderer::IsSoftware() const {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    static constexpr std::string_view SOFTWARE[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
    return std::ranges::any_of(SOFTWARE,
                               [name](std::string_view software) { return name.find(software) != name.npos; });
}

FrameStats Renderer::Draw(Size screen, Viewport area, Size resolution) {
    FrameStats stats;
    GLuint framebuffer = SCREEN;
    Viewport viewport = area;
    if (resolution == area.size) {
        _reduced.reset();
    } else {
        framebuffer = Fit(_reduced, resolution, 1).Framebuffer();
        viewport = {.size = resolution};
    }
    // The world covers its viewport, with its backdrop where nothing else is. A software renderer writes every pixel
    // of a clear, which at the screen's size costs a few per cent of a frame, so what the world covers is not cleared.
    const bool worldCovers = std::ranges::any_of(RenderPass::Active(), &RenderPass::DrawsWorld);
    if (!worldCovers || (!_reduced && !Covers(area, screen)))
        Clear(framebuffer);
    DrawWorld(framebuffer, viewport, stats);
    DrawPasses(framebuffer, viewport, false, stats);
    if (_reduced) {
        if (!Covers(area, screen))
            Clear(SCREEN);
        _reduced->CopyTo(SCREEN, area);
    }
    if (WorldPainter* painter = SharedIfMade<WorldPainter>())
        painter->DrawAhead({.framebuffer = SCREEN, .viewport = area, .stats = stats});
    // Sent on at once: a software renderer then fills in the rest of the frame while the next one's logic runs.
    glFlush();
    return stats;
}

void Renderer::DrawWorld(unsigned framebuffer, Viewport viewport, FrameStats& stats) {
    if (std::ranges::none_of(RenderPass::Active(), &RenderPass::DrawsWorld)) {
        _world.reset();
        _resolved.reset();
        _smoothed.reset();
        return;
    }
    static const RenderPipelineAsset fallback;
    const RenderPipelineAsset& pipeline = RenderPipeline::Default() ? *RenderPipeline::Default() : fallback;
    const float scale = std::clamp(pipeline.renderScale, 0.1f, 1.0f);
    const Size size{std::max(1, static_cast<int>(std::lround(static_cast<float>(viewport.size.width) * scale))),
                    std::max(1, static_cast<int>(std::lround(static_cast<float>(viewport.size.height) * scale)))};
    const int samples = std::clamp(pipeline.multisampling, 1, MostSamples());
    if (size == viewport.size && samples == 1 && !pipeline.smoothEdges) {
        _world.reset();
        _resolved.reset();
        _smoothed.reset();
        DrawPasses(framebuffer, viewport, true, stats);
        return;
    }

    const RenderTarget& world = Fit(_world, size, samples);
    // Not cleared: each camera clears the depth and its backdrop covers every pixel that nothing else does.
    glBindFramebuffer(GL_FRAMEBUFFER, world.Framebuffer());
    DrawPasses(world.Framebuffer(), {.size = size}, true, stats);
    const RenderTarget* picture = &world;
    if (world.Samples() > 1) {
        const RenderTarget& resolved = Fit(_resolved, size, 1);
        world.CopyTo(resolved.Framebuffer(), {.size = size});
        picture = &resolved;
    } else {
        _resolved.reset();
    }
    // A software renderer copies a picture for less in a pass of its own than as a blit.
    const auto stretch = [&](const RenderTarget& stretched) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
        Shared<Stretcher>().Draw(stretched);
    };
    if (!pipeline.smoothEdges) {
        _smoothed.reset();
        stretch(*picture);
    } else if (size == viewport.size) {
        _smoothed.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
        Shared<EdgeSmoother>().Draw(*picture);
    } else {
        // Smoothed at its own size and then stretched: a software renderer shades the smoothing pixel by pixel, but
        // copies a picture for much less.
        const RenderTarget& smoothed = Fit(_smoothed, size, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, smoothed.Framebuffer());
        glViewport(0, 0, size.width, size.height);
        Shared<EdgeSmoother>().Draw(*picture);
        stretch(smoothed);
    }
    // Sent on at once: a software renderer then fills the screen with the world while the screens are sent.
    glFlush();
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
