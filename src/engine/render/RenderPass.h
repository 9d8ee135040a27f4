#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderTarget.h"

#include <span>

namespace Engine {

struct FrameStats {
    int triangles = 0;
    int draws = 0;
};

/// Where a pass draws. The framebuffer and the viewport are bound on entry, and a pass leaves them so.
struct DrawContext {
    unsigned framebuffer = 0;
    Viewport viewport;
    FrameStats& stats;
};

/// A component that draws a layer of the picture while it is active.
class RenderPass : public Component {
public:
    /// The active passes, from the back to the front.
    static std::span<RenderPass* const> Active();

    virtual void Draw(const DrawContext& context) = 0;

    /// Whether it draws the world, which goes behind the screens at the render pipeline's scale and multisampling.
    virtual bool DrawsWorld() const { return false; }

protected:
    /// A higher order draws later. Among equals, the one that got its order or became active last does.
    struct DrawOrder {
        int layer = 0;
        int order = 0;

        auto operator<=>(const DrawOrder&) const = default;
    };

    void SetDrawOrder(DrawOrder drawOrder);

    void OnEnable() override;
    void OnDisable() override;

private:
    DrawOrder _drawOrder;
};

} // namespace Engine
