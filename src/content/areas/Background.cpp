/*
 * Builds the far surroundings of an area: three groups of scenery and a water surface, each under
 * its own child of the given parent. `AddBackground` runs one fill function per group through a
 * short-lived `Scenery`, with one set of materials shared by the groups. The fill functions place
 * their rocks and grass on the same dune-free floor, and the two rings vary their layout through a
 * `Scatter` with a fixed seed.
 */
#include "content/areas/Background.h"

#include "content/areas/FeedLook.h"
#include "content/areas/Noise.h"
#include "content/areas/Plants.h"
#include "content/areas/Scenery.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <fmt/format.h>

namespace Vantor {
namespace {

using namespace Engine;

constexpr float TAU = glm::two_pi<float>();

/// The rise of every area's floor, without its dunes: what the background stands on.
const SandField& SharedFloor() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const SandField floor{.duneHeight = 0, .rippleHeight = 0};
    return floor;
}

// Splits the circle into 14 slots of about 25.7° and shifts each ridge by up to 0.6 of a slot, so
// neighbours stay at least about 10° apart. The angle is in radians for the position and is turned
// into degrees for `Boulder`.
void AddRidges(Scenery& scenery) {
    Scatter scatter(101);
    constexpr int COUNT = 14;
    for (int i = 0; i < COUNT; ++i) {
        const float angle = TAU * (static_cast<float>(i) + scatter.Range(0, 0.6f)) / COUNT;
        const float distance = scatter.Range(78, 104);
        const Vec2 at{std::cos(angle) * distance, std::sin(angle) * distance};
        const float size = scatter.Range(24, 40);
        scenery.Boulder(
            SharedFloor(), at, size, 200 + static_cast<std::uint32_t>(i % 5),
            {.roughness = 0.45f, .stretch = {1.6f, scatter.Range(0.5f, 0.9f), 1}, .color = {0.3f, 0.3f, 0.3f}},
            glm::degrees(angle));
    }
}

void AddVents(Scenery& scenery) {
    const Vec2 vents[] = {{-9, 26}, {15, 44}, {-5, -22}, {24, 6}};
    std::uint32_t variant = 300;
    for (const Vec2 at : vents) {
        Object& rock =
            scenery.Boulder(SharedFloor(), at, 1.8f, variant++,
                            {.roughness = 0.5f, .stretch = {1.2f, 0.6f, 1.1f}, .color = {0.2f, 0.19f, 0.18f}});
        Object& stream = scenery.Parent().AddChild("bubbles");
        // The stream hangs from the scenery's parent, not from the rock, so it copies the rock's
        // place once, 0.6 higher. Moving the rock later leaves the bubbles behind.
        stream.Transform().SetLocalPosition(rock.Transform().LocalPosition() + Vec3(0, 0.6f, 0));
        stream.Add<ParticleSystem>(BubbleLook());
    }
}

void AddBoulderRing(Scenery& scenery) {
    Scatter scatter(401);
    constexpr int COUNT = 18;
    for (int i = 0; i < COUNT; ++i) {
        // Slots are 20° wide and the shift reaches 14°. The gap below spans about 73° to 107°, so
        // slot 4 (80° to 94°) is always dropped, while slots 3 and 5 drop out only for some
        // shifts.
        const float angle = TAU * (static_cast<float>(i) + scatter.Range(0, 0.7f)) / COUNT;
        // Leave the view ahead, where the sharks swim, open.
        if (std::abs(std::remainder(angle - glm::half_pi<float>(), TAU)) < 0.3f)
            continue;
        const float distance = scatter.Range(32, 62);
        const Vec2 at{std::cos(angle) * distance, std::sin(angle) * distance};
        scenery.Boulder(SharedFloor(), at, scatter.Range(2.5f, 6), 400 + static_cast<std::uint32_t>(i % 6), {},
                        scatter.Range(0, 360));
        if (i % 3 == 0) {
            const Vec2 beside = at + Vec2(scatter.Range(-3, 3), scatter.Range(-3, 3));
            // The cache key and the seed both use `i % 2`, giving two tuft meshes for all the
            // grass. They must change together, or different tufts would share a key.
            scenery.Place(fmt::format("grass {}", i),
                          CachedLods(fmt::format("background grass {}", i % 2), {{0, 0.1f}},
                                     [i](int) {
                                         return SeaGrass({.seed = 410 + static_cast<std::uint32_t>(i % 2),
                                                          .count = 60,
                                                          .radius = 2,
                                                          .rootColor = {0.12f, 0.16f, 0.07f},
                                                          .tipColor = {0.35f, 0.42f, 0.18f}});
                                     }),
                          scenery.Materials().foliage, Scenery::OnFloor(SharedFloor(), beside), {1, 0, 0, 0}, Vec3(1),
                          0.12f);
        }
    }
}

// Makes a square centred on the origin with (cells + 1)² vertices; 900 and 12 give 169 of them, 75
// apart. `cells` must be at least 1, since it divides the size.
MeshBuilder SurfacePlane(float size, int cells) {
    MeshBuilder plane;
    const float step = size / static_cast<float>(cells);
    const auto first = static_cast<std::uint32_t>(plane.vertices.size());
    // Rows along x over columns along z: v × u = x × z points down, toward the water below.
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column)
            plane.Add({.position = {-size / 2 + step * static_cast<float>(row), 0,
                                    -size / 2 + step * static_cast<float>(column)},
                       .normal = {0, -1, 0}});
    plane.Grid(first, cells, cells);
    return plane;
}

} // namespace

Background AddBackground(Object& parent) {
    const SceneryMaterials materials = SceneryMaterials::Make();
    // The `Scenery` ends with each call, so whatever a fill function makes has to live under
    // `object`.
    const auto deco = [&](std::string name, void (*fill)(Scenery&)) -> Object& {
        Object& object = parent.AddChild(std::move(name));
        Scenery scenery(object, materials);
        fill(scenery);
        return object;
    };
    Object& deco1 = deco("Deco1", AddRidges);
    Object& deco2 = deco("Deco2", AddVents);
    Object& deco3 = deco("Deco3", AddBoulderRing);

    Object& surface = parent.AddChild("waterSurface");
    surface.Add<MeshRenderer>(
        CachedMesh("water surface", [] { return SurfacePlane(900, 12); }),
        std::make_shared<const Material>(Material{.kind = Material::Kind::Surface, .castsShadow = false}));
    // Filled by position, so the order has to match the members of `Background`.
    return {deco1, deco2, deco3, surface};
}

} // namespace Vantor
