#pragma once

#include "content/areas/MeshBuilder.h"

#include <cstdint>

namespace Vantor {

/// A head of coral on y = 0, about `radius` metres across: a brain dome, branching fingers and plates, in the
/// colours of the palette. Lit, not swaying.
struct CoralOptions {
    std::uint32_t seed = 1;
    float radius = 1;
    /// 0 the least (a dome and a few fingers) to 2 the most.
    int detail = 2;
    Engine::Vec3 palette[3] = {{0.75f, 0.35f, 0.35f}, {0.85f, 0.6f, 0.3f}, {0.55f, 0.35f, 0.6f}};
};
MeshBuilder CoralHead(const CoralOptions& options);

/// A patch of sea grass, `count` blades scattered over a disc of `radius` on y = 0, or on the floor when given.
/// For `Material::Kind::Foliage`: `extra.x` grows from 0 at the root to 1 at the tip. Both sides show.
struct GrassOptions {
    std::uint32_t seed = 1;
    int count = 120;
    float radius = 3;
    float minHeight = 0.35f;
    float maxHeight = 0.9f;
    /// Width of a blade, in metres.
    float width = 0.05f;
    Engine::Vec3 rootColor{0.08f, 0.2f, 0.06f};
    Engine::Vec3 tipColor{0.4f, 0.55f, 0.15f};
};
MeshBuilder SeaGrass(const GrassOptions& options);

/// A kelp stalk rising from y = 0 with blades along it. For `Material::Kind::Foliage`: `extra.x` is the sway weight,
/// 0 at the holdfast to 1 at the top. Both sides of the blades show.
struct KelpOptions {
    std::uint32_t seed = 1;
    float height = 16;
    /// Stipes from the one holdfast, and the rise between blades along each, in metres.
    int stipes = 3;
    float bladeSpacing = 0.45f;
    /// Blades are this much bigger than life, for a lighter mesh seen from afar.
    float bladeScale = 1;
    Engine::Vec3 stalkColor{0.36f, 0.22f, 0.06f};
    Engine::Vec3 bladeColor{0.66f, 0.38f, 0.08f};
    Engine::Vec3 tipColor{0.9f, 0.62f, 0.2f};
};
MeshBuilder Kelp(const KelpOptions& options);

/// Little glowing polyps on short stalks over a disc of `radius`: for `Material::Kind::Glow`, whose light is the
/// vertex colour.
struct GlowOptions {
    std::uint32_t seed = 1;
    int count = 12;
    float radius = 0.8f;
    Engine::Vec3 color{0.2f, 0.9f, 1.0f};
    Engine::Vec3 otherColor{0.8f, 0.3f, 1.0f};
    /// 0 for a lighter mesh to be seen from afar: eight-sided heads on three-sided stalks; -1 for four-sided heads
    /// alone, to be seen from farther.
    int detail = 1;
};
MeshBuilder GlowPolyps(const GlowOptions& options);

/// A jellyfish: a bell about `size` metres across with trailing tentacles, its top at y = 0. For
/// `Material::Kind::Glow`.
MeshBuilder Jelly(std::uint32_t seed, float size, Engine::Vec3 color);

} // namespace Vantor

namespace Vantor {

/// A sea fan: a flat, lacy fan about `size` metres tall on a short stem, in the plane x = 0. For
/// `Material::Kind::Foliage`, both sides showing: `extra.x` grows toward the rim.
MeshBuilder SeaFan(std::uint32_t seed, float size, Engine::Vec3 color);

/// A cluster of tube sponges rising from y = 0, open at the top, about `size` metres tall.
MeshBuilder Sponges(std::uint32_t seed, float size, Engine::Vec3 color);

} // namespace Vantor
