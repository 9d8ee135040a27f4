/*
 * Collects triangles in growing vertex and index arrays and turns paths, boxes and profiles into
 * such geometry. The shapes add rows of vertices first and then pass the first index to Grid,
 * which cuts cells through Quad into Triangle. Tube and Box write normals as they go, while Lathe
 * leaves them to SmoothNormals once its triangles exist. Append bakes a transform into a copy of
 * another piece, and Build hands the arrays to a Mesh.
 */
#include "content/areas/MeshBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <limits>

namespace Vantor {

using namespace Engine;

std::uint32_t MeshBuilder::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::Grid(std::uint32_t first, int columns, int rows) {
    // A row holds one vertex more than it has columns: with first 10 and 8 columns, column 2 of
    // row 1 is 10 + 9 + 2 = 21.
    const auto at = [&](int column, int row) {
        return first + static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    // Corners go along v before u, so the edges of both triangles cross to v × u. The opposite
    // order would flip the surface.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            Quad(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row));
}

void MeshBuilder::Append(const MeshBuilder& piece, const glm::mat4& transform) {
    // Taken before anything is pushed, so index 0 of the piece lands on the first vertex copied
    // below. The piece must be another builder, as the loop grows vertices while reading
    // piece.vertices.
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals square to an unevenly stretched surface: a scale of (2,
    // 1, 1) takes (1, 1, 0) to (0.5, 1, 0) before normalizing.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the triangles inside out; keep their fronts where the normals point.
    const bool mirrors = glm::determinant(glm::mat3(transform)) < 0;
    for (Vertex vertex : piece.vertices) {
        vertex.position = Vec3(transform * Vec4(vertex.position, 1));
        const Vec3 normal = normalMatrix * vertex.normal;
        const float length = glm::length(normal);
        vertex.normal = length > 0 ? normal / length : Vec3(0, 1, 0);
        vertices.push_back(vertex);
    }
    // Comparing i + 2 avoids wrapping the unsigned size of an empty list; one or two leftover
    // indices are ignored.
    for (std::size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
        if (mirrors)
            Triangle(offset + piece.indices[i], offset + piece.indices[i + 2], offset + piece.indices[i + 1]);
        else
            Triangle(offset + piece.indices[i], offset + piece.indices[i + 1], offset + piece.indices[i + 2]);
    }
}

void MeshBuilder::SmoothNormals() {
    std::vector<Vec3> sums(vertices.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        const Vec3 b = vertices[indices[i + 1]].position;
        const Vec3 c = vertices[indices[i + 2]].position;
        // Left unnormalized: its length is twice the triangle's area, which gives the sums their
        // weighting.
        const Vec3 weighted = glm::cross(b - a, c - a);
        for (std::size_t k = 0; k < 3; ++k)
            sums[indices[i + k]] += weighted;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const float length = glm::length(sums[i]);
        // A vertex in no triangle, or whose triangles cancel out, keeps the normal it had.
        if (length > 1e-12f)
            vertices[i].normal = sums[i] / length;
    }
}

Engine::Bounds MeshBuilder::Bounds() const {
    if (vertices.empty())
        return {};
    // Starts inside out, so the first vertex replaces both corners.
    Engine::Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

std::shared_ptr<const Mesh> MeshBuilder::Build() const {
    return std::make_shared<const Mesh>(vertices, indices);
}

glm::mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    // Applied right to left: with scale 2, a yaw of 90 degrees and position (0, 5, 0), the point
    // (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (0, 5, -2).
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1), scale);
}

Quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
}

Quat AxisAngle(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

} // namespace Vantor

namespace Vantor {

using namespace Engine;

namespace {

/// Any unit vector at right angles to `direction`.
Vec3 Perpendicular(Vec3 direction) {
    // Crossing with a nearly parallel vector would leave almost nothing to normalize, so steep
    // directions use +x as the helper.
    const Vec3 other = std::abs(direction.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    return glm::normalize(glm::cross(other, direction));
}

} // namespace

// Neighbouring points must differ, and so must the two on either side of an inner point, since
// their difference gives the direction. Surplus entries in the longer span are ignored, and fewer
// than two pairs give an empty piece.
MeshBuilder Tube(std::span<const Vec3> points, std::span<const float> radii, const TubeOptions& options) {
    MeshBuilder tube;
    const std::size_t count = std::min(points.size(), radii.size());
    if (count < 2)
        return tube;
    const int sides = std::max(options.sides, 3);
    // Frames carried along the path so that the rings do not twist.
    Vec3 side = Perpendicular(glm::normalize(points[1] - points[0]));
    const auto first = static_cast<std::uint32_t>(tube.vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 ahead = points[std::min(i + 1, count - 1)] - points[i == 0 ? 0 : i - 1];
        const Vec3 along = glm::normalize(ahead);
        // Removes the part of the previous ring's side that runs along the new direction, leaving
        // the smallest change that is square to the path.
        side = glm::normalize(side - along * glm::dot(side, along));
        const Vec3 other = glm::cross(side, along);
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        for (int k = 0; k <= sides; ++k) {
            // The last vertex wraps to angle 0, so it sits exactly on the first but carries u = 1.
            // Eight sides make nine vertices a ring.
            const float angle = glm::two_pi<float>() * static_cast<float>(k % sides) / static_cast<float>(sides);
            const Vec3 normal = side * std::cos(angle) + other * std::sin(angle);
            tube.Add({.position = points[i] + normal * radii[i],
                      .normal = normal,
                      .uv = {static_cast<float>(k) / static_cast<float>(sides), t},
                      .color = options.color,
                      .extra = {t, 0, 0, 0}});
        }
    }
    // Around runs from `side` toward side × along; with the rings going along, v × u points out.
    tube.Grid(first, sides, static_cast<int>(count) - 1);
    // Closes one end with a fan. The rim is copied so that the cap gets a flat normal while the
    // wall's vertices keep their outward ones.
    const auto cap = [&](std::size_t ring, bool atEnd) {
        const Vec3 along =
            glm::normalize(points[atEnd ? count - 1 : 1] - points[atEnd ? count - 2 : 0]) * (atEnd ? 1.0f : -1.0f);
        const float t = atEnd ? 1.0f : 0.0f;
        const std::uint32_t centre =
            tube.Add({.position = points[ring], .normal = along, .color = options.color, .extra = {t, 0, 0, 0}});
        const auto ringFirst = static_cast<std::uint32_t>(tube.vertices.size());
        for (int k = 0; k <= sides; ++k) {
            MeshBuilder::Vertex rim = tube.vertices[first + static_cast<std::uint32_t>(ring) * (sides + 1) + k];
            rim.normal = along;
            tube.Add(rim);
        }
        for (int k = 0; k < sides; ++k) {
            const std::uint32_t a = ringFirst + static_cast<std::uint32_t>(k);
            if (atEnd)
                tube.Triangle(centre, a + 1, a);
            else
                tube.Triangle(centre, a, a + 1);
        }
    };
    if (options.capStart)
        cap(0, false);
    if (options.capEnd)
        cap(count - 1, true);
    return tube;
}

MeshBuilder Box(Vec3 size, Color color) {
    MeshBuilder box;
    const Vec3 h = size * 0.5f;
    // Each face from its normal and two in-face axes u, v with v × u along the normal.
    const struct {
        Vec3 normal, u, v;
    } faces[] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                 {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
                 {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const auto& face : faces) {
        const auto first = static_cast<std::uint32_t>(box.vertices.size());
        for (int row = 0; row <= 1; ++row)
            for (int column = 0; column <= 1; ++column) {
                // The normal plus or minus u and v is a corner of a cube from -1 to 1. For size
                // (2, 4, 6), column 1 and row 0 of the +x face give (1, -1, 1), hence (1, -2, 3).
                const Vec3 corner = face.normal + face.u * static_cast<float>(column * 2 - 1) +
                                    face.v * static_cast<float>(row * 2 - 1);
                box.Add({.position = corner * h,
                         .normal = face.normal,
                         .uv = {static_cast<float>(column), static_cast<float>(row)},
                         .color = color});
            }
        box.Grid(first, 1, 1);
    }
    return box;
}

// The order of the profile decides the front: rising heights face outward, falling ones inward,
// which lets callers line a hollow shape. The v coordinate counts profile points, not height.
MeshBuilder Lathe(std::span<const Vec2> profile, int sides, Color color) {
    MeshBuilder lathe;
    if (profile.size() < 2)
        return lathe;
    sides = std::max(sides, 3);
    const auto first = static_cast<std::uint32_t>(lathe.vertices.size());
    for (std::size_t i = 0; i < profile.size(); ++i)
        for (int k = 0; k <= sides; ++k) {
            // Around from +x toward +z; with rows going up, v × u points out.
            const float angle = glm::two_pi<float>() * static_cast<float>(k % sides) / static_cast<float>(sides);
            const Vec3 around{std::cos(angle), 0, std::sin(angle)};
            lathe.Add({.position = around * profile[i].x + Vec3(0, profile[i].y, 0),
                       .uv = {static_cast<float>(k) / static_cast<float>(sides),
                              static_cast<float>(i) / static_cast<float>(profile.size() - 1)},
                       .color = color});
        }
    lathe.Grid(first, sides, static_cast<int>(profile.size()) - 1);
    // The vertices were added without normals, so this must follow Grid, whose triangles supply
    // them.
    lathe.SmoothNormals();
    return lathe;
}

} // namespace Vantor
