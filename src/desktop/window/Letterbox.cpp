/*
 * Fits pictures and windows to the space there is.
 */
#include "desktop/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Desktop {

Engine::Viewport Letterbox(Engine::Size picture, Engine::Size surface) {
    const Engine::Vec2 room = surface.AsVec2() / picture.AsVec2();
    // The tighter axis sets the scale; neither side falls below one pixel.
    const Engine::Vec2 fitted = glm::max(glm::round(picture.AsVec2() * std::min(room.x, room.y)), 1.0f);
    const Engine::Size size{static_cast<int>(fitted.x), static_cast<int>(fitted.y)};
    return {.x = (surface.width - size.width) / 2, .y = (surface.height - size.height) / 2, .size = size};
}

Engine::Size PortraitSizeFor(Engine::Size display) {
    // For 1920x1080 the unit is min(213, 60), giving 540x960; the height uses nine tenths.
    const int unit = std::max(std::min(display.width / 9, display.height * 9 / 10 / 16), 16);
    return {unit * 9, unit * 16};
}

} // namespace Desktop
