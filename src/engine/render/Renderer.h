#pragma once

#include "engine/core/Service.h"
#include "engine/io/Bitmap.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderTarget.h"

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

namespace Engine {

/// Draws the active render passes. The host makes it with an OpenGL ES 3 context current, which must outlive it.
class Renderer : public Service<Renderer>, public Tracked {
public:
    /// Whether the processor does the drawing, for want of a graphics card.
    bool IsSoftware() const;

    /// Draws a picture of `resolution` pixels, stretched over `area` of a screen of `screen` pixels. The rest of the
    /// screen is black. The world is drawn first, as the render pipeline in force says, and the screens on top at
    /// `resolution`. Returns once it is all sent: the renderer may still be filling it in, while the caller goes on.
    FrameStats Draw(Size screen, Viewport area, Size resolution);

    /// Returns once everything drawn so far is complete.
    void Finish() const;
    /// What was last drawn in that part of the screen.
    Bitmap ReadScreen(Viewport area) const;

    /// The one `T` of this context, made on first use: for the programs and buffers that passes share.
    template <class T>
    T& Shared() {
        std::shared_ptr<void>& shared = _shared[typeid(T)];
        if (!shared)
            shared = std::make_shared<T>();
        return *static_cast<T*>(shared.get());
    }

    /// The one `T` of this context, or null where none has been made.
    template <class T>
    T* SharedIfMade() {
        const auto found = _shared.find(typeid(T));
        return found == _shared.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    /// Draws the world's passes into `viewport` of `framebuffer`, through a target of their own when they need one.
    void DrawWorld(unsigned framebuffer, Viewport viewport, FrameStats& stats);

    std::map<std::type_index, std::shared_ptr<void>> _shared;
    std::optional<RenderTarget> _reduced;
    std::optional<RenderTarget> _world;
    /// The multisampled world, resolved, at the world's size.
    std::optional<RenderTarget> _resolved;
    /// The world with its edges smoothed, at the world's size, when that is not the screen's.
    std::optional<RenderTarget> _smoothed;
};

} // namespace Engine
