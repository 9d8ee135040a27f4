#pragma once

#include "engine/core/Service.h"
#include "engine/io/Bitmap.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderTarget.h"

#include <optional>

namespace Engine {

/// Draws the active render passes. The host makes it with an OpenGL ES 3 context current, which must outlive it.
class Renderer : public Service<Renderer> {
public:
    /// Whether the processor does the drawing, for want of a graphics card.
    bool IsSoftware() const;

    /// Draws a picture of `resolution` pixels, stretched over `area` of the screen. The rest of the screen is black.
    FrameStats Draw(Viewport area, Size resolution);

    /// Returns once everything drawn so far is complete.
    void Finish() const;
    /// What was last drawn in that part of the screen.
    Bitmap ReadScreen(Viewport area) const;

private:
    std::optional<RenderTarget> _reduced;
};

} // namespace Engine
