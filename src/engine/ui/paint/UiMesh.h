#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class Texture;

struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color{1};
};

/// The colours of a quad's corners: lower left, upper left, upper right, lower right.
using QuadColors = std::array<Color, 4>;

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Null for plain colour.
    const Texture* texture = nullptr;
    /// The texture coordinates refer to the glyph atlas instead.
    bool isText = false;

    /// Removes the geometry.
    void Clear();
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(const Rect& area, const Rect& uv, const QuadColors& colors);
    void AddQuad(const Rect& area, const Rect& uv, const Color& color);
};

} // namespace Engine
