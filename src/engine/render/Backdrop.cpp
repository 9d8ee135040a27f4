/*
 * Clears the viewport's rectangle to one opaque colour, under a scissor test because `glClear`
 * ignores the viewport and would otherwise fill the whole target.
 */
#include "engine/render/Backdrop.h"

#include <GLES3/gl3.h>

#include <limits>

namespace Engine {

Backdrop::Backdrop(Color color) : RenderPass(std::numeric_limits<int>::min()), _color(color) {}

void Backdrop::Draw(const DrawContext& context) {
    const Viewport& area = context.viewport;
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.size.width, area.size.height);
    glClearColor(_color.r, _color.g, _color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Engine
