#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Vantor {

/// Vertices and triangles being put together before they become an `Engine::Mesh`. Triangles are wound clockwise
/// seen from their front, as the mesh wants: the cross product of their first two edges points out of the front.
struct MeshBuilder {
    using Vertex = Engine::Mesh::Vertex;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(const Vertex& vertex);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Two triangles over a, b, c, d in clockwise order seen from the front.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    /// A grid of (columns + 1) × (rows + 1) vertices, row after row, that the caller has already added from `first`:
    /// each row runs along u, the rows along v, and the front lies on the side of v × u (for
    /// rows of x along z, that is up).
    void Grid(std::uint32_t first, int columns, int rows);

    /// Appends another piece moved by `transform`; normals follow its rotation and scale.
    void Append(const MeshBuilder& piece, const glm::mat4& transform);
    void Append(const MeshBuilder& piece) { Append(piece, glm::mat4(1)); }

    /// Sets every normal to the area-weighted mean of the triangles around it. Vertices that share a position but not
    /// an index stay apart, which keeps creases sharp.
    void SmoothNormals();

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    Engine::Bounds Bounds() const;

    std::shared_ptr<const Engine::Mesh> Build() const;
};

/// The placement of a piece: position, then rotation, then scale.
glm::mat4 Placement(Engine::Vec3 position, Engine::Quat rotation = {1, 0, 0, 0}, Engine::Vec3 scale = Engine::Vec3(1));
/// A turn about +y by that many degrees; positive turns +z toward +x.
Engine::Quat Yaw(float degrees);
/// A turn by that many degrees about the axis.
Engine::Quat AxisAngle(Engine::Vec3 axis, float degrees);

} // namespace Vantor

namespace Vantor {

/// A tube through `points` with a radius at each, `sides` around, open at both ends unless capped. Each vertex's
/// `extra.x` is how far along the tube it lies, 0 to 1.
struct TubeOptions {
    int sides = 8;
    bool capStart = false;
    bool capEnd = true;
    Engine::Color color{1};
};
MeshBuilder Tube(std::span<const Engine::Vec3> points, std::span<const float> radii, const TubeOptions& options);

/// A box centred on the origin.
MeshBuilder Box(Engine::Vec3 size, Engine::Color color = Engine::Color(1));

/// A solid turned about +y from a profile of (radius, height) points, bottom to top, `sides` around.
MeshBuilder Lathe(std::span<const Engine::Vec2> profile, int sides, Engine::Color color = Engine::Color(1));

} // namespace Vantor
