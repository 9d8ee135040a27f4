#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A rectangle of a framebuffer, in pixels from its lower left.
struct Viewport {
    int x = 0;
    int y = 0;
    Engine::Size size;

    bool operator==(const Viewport&) const = default;
};

/// A colour and a depth buffer to draw into off screen. Needs the GL context for its whole life.
class RenderTarget {
public:
    /// With more than one sample a pixel, as many as the context allows, it can only be copied at its own size.
    explicit RenderTarget(Engine::Size size, int samples = 1);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    Engine::Size Size() const { return _size; }
    int Samples() const { return _samples; }
    /// The colour as a texture that shaders can read, or 0 when it has more than one sample.
    unsigned ColorTexture() const { return _colorTexture; }
    unsigned Framebuffer() const { return _framebuffer; }

    /// Stretches the picture over a part of another framebuffer (0 is the screen), smoothly unless it keeps its size.
    void CopyTo(unsigned framebuffer, Viewport area) const;

private:
    Engine::Size _size;
    int _samples = 1;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _colorTexture = 0;
    unsigned _depth = 0;
};

} // namespace Engine
