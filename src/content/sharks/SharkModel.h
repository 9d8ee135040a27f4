#pragma once

#include "content/sharks/SharkShape.h"
#include "engine/io/Bitmap.h"
#include "engine/render/Mesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vantor::Sharks {

/// Triangles ready to become an `Engine::Mesh`, and to be checked without a graphics context.
struct MeshData {
    std::vector<Engine::Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// From the close-up to the distant.
inline constexpr int LOD_COUNT = 4;
/// The share of the screen's height that a shark must cover for each level to be drawn: the close-up is for a shark
/// that the focus camera frames, the second for the nearest few in the tank, the last for those far off and for
/// shadows.
inline constexpr std::array<float, LOD_COUNT> LOD_SCREEN_HEIGHTS = {0.6f, 0.25f, 0.1f, 0};

/// A shark at adult size in metres, snout toward +z and up +y, its origin halfway along its length. The lower jaw is a
/// mesh of its own, in the space of its hinge: turning it about its x axis by a positive angle opens the mouth.
/// Both meshes carry the skin's `extra` (distance behind the snout in body lengths, and the share of the swimming wave
/// that the vertex follows, the square of that distance), and both take `skin` as their texture. The bounds of both
/// span the whole length along z (the jaw's through two vertices that no triangle uses), which is what the skin's wave
/// takes for the body's length.
struct SharkModel {
    std::array<MeshData, LOD_COUNT> body;
    std::array<MeshData, LOD_COUNT> jaw;
    /// Texture atlas: the body's skin, the fins' shades and a white patch for eyes, teeth and mouth.
    Engine::Bitmap skin;

    float length = 0;
    /// The lower jaw's hinge in the body's space.
    Engine::Vec3 hinge{0};
    /// The middle of the mouth when it is shut, and a radius that reaches its corners.
    Engine::Vec3 mouth{0};
    float mouthRadius = 0;
    /// The tip of the snout, the eyes (right one) and the widest and tallest extent of the trunk.
    Engine::Vec3 snout{0};
    Engine::Vec3 eye{0};
    Engine::Vec3 trunkSize{0};
};

SharkModel BuildSharkModel(const SharkShape& shape);

} // namespace Vantor::Sharks
