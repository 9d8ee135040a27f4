#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

// Space is left-handed: +x right, +y up, +z forward, one unit a metre.
// Screen and UI coordinates start at the lower left, y up.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Red, green, blue (sRGB) and straight alpha, each 0 to 1.
using Color = glm::vec4;

/// The colour 0xRRGGBB.
inline Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {Vec3(hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF) / 255.0f, alpha};
}

/// A size in pixels.
struct Size {
    int width = 0;
    int height = 0;

    Vec2 AsVec2() const { return {width, height}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool HasArea() const { return min.x < max.x && min.y < max.y; }
    /// The point at those fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool operator==(const Rect&) const = default;
};

} // namespace Engine
