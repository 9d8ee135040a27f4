/*
 * Builds simple meshes for the rendering tests, and gives WorldTest its camera, its way of placing
 * things and its way of reading back a drawn frame. Box and Ball pass single triangles through
 * MeshBuilder, which settles their winding; Ground fills a grid of shared vertices itself. A test
 * places objects, calls Draw and compares colours with At.
 */
#include "WorldFixture.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <numbers>

namespace Tests {

using namespace Engine;

void MeshBuilder::Add(const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c, Vec3 outward) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Only the sign counts, so `outward` may have any length. With b along +x, c along +z and
    // outward +y, the cross product points down, so b and c are swapped.
    const bool flip = glm::dot(glm::cross(b.position - a.position, c.position - a.position), outward) < 0;
    _vertices.insert(_vertices.end(), {a, flip ? c : b, flip ? b : c});
    _indices.insert(_indices.end(), {first, first + 1, first + 2});
}

std::shared_ptr<Mesh> Box(Vec3 size, Color color) {
    MeshBuilder builder;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal{0};
            normal[axis] = side;
            // The two axes across the face, each from -1 to 1. For axis 1 these are z and x.
            Vec3 u{0}, v{0};
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            const auto corner = [&](float du, float dv) {
                return Mesh::Vertex{.position = (normal + u * du + v * dv) * size * 0.5f,
                                    .normal = normal,
                                    .uv = {du * 0.5f + 0.5f, dv * 0.5f + 0.5f},
                                    .color = color};
            };
            // Two triangles along one diagonal. The winding differs between opposite sides, which
            // the builder corrects from the normal.
            builder.Add(corner(-1, -1), corner(1, -1), corner(1, 1), normal);
            builder.Add(corner(-1, -1), corner(1, 1), corner(-1, 1), normal);
        }
    return builder.Build();
}

std::shared_ptr<Mesh> Ball(int rings, Color color) {
    MeshBuilder builder;
    const auto point = [&](int ring, int segment) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        // There are 2 * rings segments, so this runs once around: 4 rings give 8 steps of 45°.
        const float around = std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(rings);
        const Vec3 p{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
        return Mesh::Vertex{.position = p, .normal = p, .color = color};
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int segment = 0; segment < 2 * rings; ++segment) {
            const auto a = point(ring, segment), b = point(ring + 1, segment), c = point(ring + 1, segment + 1),
                       d = point(ring, segment + 1);
            // At the top pole a and d coincide, and at the bottom one b and c, so each end ring
            // leaves out the triangle that would have no area.
            if (ring > 0)
                builder.Add(a, c, d, a.position + c.position + d.position);
            if (ring < rings - 1)
                builder.Add(a, b, c, a.position + b.position + c.position);
        }
    return builder.Build();
}

std::shared_ptr<Mesh> Ground(float side, int cells, bool dunes) {
    const auto height = [&](float x, float z) {
        return dunes ? 0.25f * std::sin(x * 0.35f + std::sin(z * 0.2f)) + 0.15f * std::sin(z * 0.5f + x * 0.1f) : 0;
    };
    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // `cells` must be at least 1, as it divides.
    const float step = side / static_cast<float>(cells);
    for (int i = 0; i <= cells; ++i)
        for (int j = 0; j <= cells; ++j) {
            const float x = -side / 2 + step * static_cast<float>(i);
            const float z = -side / 2 + step * static_cast<float>(j);
            const float e = 0.01f;
            // Central differences of the height: flat ground gives (0, 0.02, 0), which normalises
            // to straight up.
            const Vec3 normal =
                glm::normalize(Vec3(height(x - e, z) - height(x + e, z), 2 * e, height(x, z - e) - height(x, z + e)));
            vertices.push_back({.position = {x, height(x, z), z}, .normal = normal, .uv = {x, z}});
        }
    // Matches the order of the loops above: with 2 cells a side there are 3 vertices a row, so (1,
    // 2) is vertex 5.
    const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(i * (cells + 1) + j); };
    // Seen from above, x runs right and z up the picture: (i, j), (i, j + 1), (i + 1, j + 1) turns clockwise.
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j)
            indices.insert(indices.end(),
                           {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

// The member `cameraObject` is declared before `camera`, so it exists when the camera is added to
// it.
WorldTest::WorldTest() : camera(cameraObject.Add<Camera>(Camera::Options{})) {
    camera.SetWaterSurfaceY(12);
    cameraObject.Transform().SetPosition({0, 3, 0});
}

Object& WorldTest::Place(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material, Vec3 position,
                         Vec3 scale) {
    Object& object = NewObject("Thing");
    object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    object.Transform().SetPosition(position);
    object.Transform().SetLocalScale(scale);
    return object;
}

Bitmap WorldTest::Draw() {
    Step();
    // Holds the latest frame only, so tests copy what they need before they draw again.
    stats = window.Draw();
    window.Finish();
    return window.ReadPicture();
}

glm::ivec3 WorldTest::At(const Bitmap& picture, Vec2 screenPoint) {
    // The picture's rows run from the top and screen points from the bottom: at a height of 960, y
    // = 0 reads row 959. Points outside the picture are not checked here.
    const Color color =
        picture.At(static_cast<int>(screenPoint.x), picture.size.height - 1 - static_cast<int>(screenPoint.y));
    // Rounded, so that a channel stored just below a whole step does not lose one.
    return glm::ivec3(glm::round(Vec3(color) * 255.0f));
}

} // namespace Tests
