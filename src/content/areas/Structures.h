#pragma once

#include "content/areas/MeshBuilder.h"

#include <cstdint>

namespace Vantor {

/// The hull of a sunken wooden ship, broken open across its middle: planked shell with thickness, exposed ribs at
/// the break, deck beams and a stern cabin. Keel along +x from the stern at x = 0 to the break, keel at y = 0.
struct HullOptions {
    std::uint32_t seed = 1;
    /// Of the whole ship, had it not broken, and where along it (0 to 1) it broke.
    float length = 24;
    float breakAt = 0.62f;
    float beam = 7;
    float depth = 4.5f;
    /// Around the section and along the length.
    int columns = 22;
    int rows = 18;
    Engine::Vec3 woodColor{0.2f, 0.13f, 0.07f};
    Engine::Vec3 algaeColor{0.17f, 0.21f, 0.11f};
};
MeshBuilder Hull(const HullOptions& options);

/// A mast broken off at `height` metres, with a yard across it, rising from y = 0 along +y.
MeshBuilder Mast(std::uint32_t seed, float height, Engine::Vec3 woodColor);

/// A fluted stone column on y = 0 with base and capital; a broken one loses its capital and ends in a jagged top.
struct ColumnOptions {
    std::uint32_t seed = 1;
    float height = 8;
    float radius = 0.55f;
    bool broken = false;
    /// Flutes around the shaft; 0 for a plain one.
    int flutes = 16;
    int rings = 8;
    Engine::Vec3 color{0.62f, 0.6f, 0.55f};
};
MeshBuilder Column(const ColumnOptions& options);

/// An arch of cut blocks on two piers standing on y = 0, spanning x from -span/2 to span/2, `depth` thick along z.
/// `missing` voussoirs are left out of one side, as if fallen.
struct ArchOptions {
    std::uint32_t seed = 1;
    float span = 6;
    float pierHeight = 5;
    float depth = 1.2f;
    int missing = 0;
    Engine::Vec3 color{0.6f, 0.58f, 0.52f};
};
MeshBuilder Arch(const ArchOptions& options);

/// A wall of cut blocks laid in courses, `size` metres, centred on the origin and running along x; its top course
/// has lost some blocks.
MeshBuilder Wall(std::uint32_t seed, Engine::Vec3 size, Engine::Vec3 color);

/// A pile of fallen, weathered blocks and column drums over a disc of `radius`.
MeshBuilder Rubble(std::uint32_t seed, float radius, int count, Engine::Vec3 color);

} // namespace Vantor

namespace Vantor {

/// A wooden barrel lying on its side along x, bound with dark hoops, on y = 0.
MeshBuilder Barrel(std::uint32_t seed, Engine::Vec3 woodColor);

/// A ship's anchor lying on its side: shank along x, curved arms, and the stock across it; about 3 m long.
MeshBuilder Anchor(Engine::Vec3 ironColor);

/// The ribs of a small boat standing out of the sand along x, `length` metres, its keel buried.
MeshBuilder BoatRibs(std::uint32_t seed, float length, Engine::Vec3 woodColor);

} // namespace Vantor
