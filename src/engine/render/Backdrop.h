#pragma once

#include "engine/render/RenderPass.h"

namespace Engine {

/// Fills the screen with one colour, behind everything else.
class Backdrop final : public RenderPass {
public:
    explicit Backdrop(Color color);

    void Draw(const DrawContext& context) override;

private:
    Color _color;
};

} // namespace Engine
