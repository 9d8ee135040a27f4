/*
 * Collects vertices and triangle indices, leaving `texture` and `isText` to the caller, even on
 * `Clear`.
 */
#include "engine/ui/paint/UiMesh.h"

namespace Engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void UiMesh::AddQuad(const Rect& area, const Rect& uv, const QuadColors& colors) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({area.min, uv.min, colors[0]});
    vertices.push_back({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, colors[1]});
    vertices.push_back({area.max, uv.max, colors[2]});
    vertices.push_back({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, colors[3]});
    // Both triangles share the diagonal from lower left to upper right. In a mesh that already has
    // four vertices they are 4, 5, 6 and 6, 7, 4.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void UiMesh::AddQuad(const Rect& area, const Rect& uv, const Color& color) {
    AddQuad(area, uv, QuadColors{color, color, color, color});
}

} // namespace Engine
