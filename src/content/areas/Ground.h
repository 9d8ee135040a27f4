#pragma once

#include "content/areas/MeshBuilder.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Vantor {

/// Glowing life as a light on what is near it: linear RGB at its middle, falling to nothing at `radius` metres.
struct LifeLight {
    Engine::Vec3 at;
    float radius;
    Engine::Vec3 color;
};

/// The light of all of `lights` at a point, for `extra.yzw` of a `Lit` vertex.
Engine::Vec3 LightOfLife(std::span<const LifeLight> lights, Engine::Vec3 at);

/// The sea floor of an area: a height field of dunes and ripples, in metres above y = 0.
struct SandField {
    std::uint32_t seed = 1;
    /// Height of the flat floor.
    float baseHeight = 0;
    /// Half the height from a dune's trough to its crest, and the distance between crests.
    float duneHeight = 0.8f;
    float duneLength = 14;
    /// Degrees from +z toward +x that the dune crests run across.
    float duneHeading = 30;
    /// Half the height of a ripple and the distance between ripples; ripples are drawn only where the grid is fine.
    float rippleHeight = 0.04f;
    float rippleLength = 1.1f;
    /// Horizontal distance from the origin beyond which the floor rises toward the far hills, and how high they get
    /// at `farRadius`. The rise does not depend on the seed, so that the scene's fixed background can stand on it.
    float bowlRadius = 60;
    float farRadius = 150;
    float farRise = 12;
    /// Linear RGB of the sand in light and in the dune troughs.
    Engine::Vec3 color{0.8f, 0.74f, 0.6f};
    Engine::Vec3 troughColor{0.6f, 0.55f, 0.45f};
    /// Patches of another floor, such as gravel, turf or silt, laid over the sand in blotches some metres across:
    /// their linear RGB, and about the share of the floor they cover (0 for none).
    Engine::Vec3 patchColor{0.5f};
    float patchCover = 0;
    /// Glowing life that lights the floor, in world coordinates.
    std::vector<LifeLight> lights;

    /// With the ripples when `withRipples`.
    float Height(float x, float z, bool withRipples = true) const;
};

/// One square chunk of the floor from `corner` (x, z), `size` metres a side, in `cells` × `cells` squares, with a
/// skirt hanging 0.6 m below its edge so that chunks of different detail show no gap. In world coordinates.
MeshBuilder SandChunk(const SandField& field, Engine::Vec2 corner, float size, int cells);

/// A unit sphere subdivided from an icosahedron `detail` times: 20 × 4^detail triangles.
MeshBuilder Icosphere(int detail);

/// A boulder about 1 m in radius, its base at y = 0, with dark crevices (ambient occlusion in the vertex colours)
/// and a lighter, sandier top. `detail` 0 to 3: 80 × 4^detail triangles.
struct RockOptions {
    std::uint32_t seed = 1;
    int detail = 3;
    /// How far the surface is pushed in and out, as a fraction of the radius.
    float roughness = 0.35f;
    /// Stretch along x, y, z before the noise.
    Engine::Vec3 stretch{1.3f, 0.75f, 1};
    Engine::Vec3 color{0.33f, 0.31f, 0.28f};
    Engine::Vec3 topColor{0.5f, 0.47f, 0.4f};
};
MeshBuilder Rock(const RockOptions& options);

/// A tall, tapering, knobbly rock pinnacle on y = 0, `height` metres tall, `rings` × `sides` quads.
struct SpireOptions {
    std::uint32_t seed = 1;
    float height = 30;
    float baseRadius = 5;
    /// Radius at the top as a fraction of the base's.
    float topFraction = 0.15f;
    int rings = 20;
    int sides = 14;
    Engine::Vec3 color{0.2f, 0.19f, 0.22f};
    Engine::Vec3 topColor{0.32f, 0.3f, 0.34f};
    /// Glowing life on its ledges that lights the rock round it, in the spire's own coordinates.
    std::vector<LifeLight> lights;
};
MeshBuilder Spire(const SpireOptions& options);

} // namespace Vantor
