#include "content/areas/Areas.h"

#include "content/areas/FeedLook.h"
#include "content/areas/Noise.h"
#include "content/areas/Plants.h"
#include "content/areas/Scenery.h"
#include "content/areas/Structures.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/ResourcePath.h"
#include "world/AreaSetting.h"
#include "world/SharkPath.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace Vantor {
namespace {

using namespace Engine;
using Decoration = AreaSetting::DecorationType;

constexpr float TAU = glm::two_pi<float>();

/// Every area's default camera stands here, a little above the floor, looking along +z and slightly down; the
/// shared background is laid out around it.
constexpr Vec3 CAMERA_POSITION{0, 6, 0};
constexpr float CAMERA_PITCH = 7;

/// The species by the boxes they swim in: small ones near the camera, giants far off, so that each stays in view
/// and big enough to tap.
const std::vector<SharkType> NEAR_SPECIES = {SharkType::SawShark, SharkType::BlueShark, SharkType::BullShark};
const std::vector<SharkType> MIDDLE_SPECIES = {SharkType::BlueShark, SharkType::HammerHeadShark, SharkType::TigerShark,
                                               SharkType::BullShark, SharkType::GreatWhiteShark};
const std::vector<SharkType> FAR_SPECIES = {SharkType::GreatWhiteShark, SharkType::WhaleShark, SharkType::Megalodon};

/// How far the floor reaches from the camera, in metres.
constexpr float FLOOR_RADIUS = 150;

/// The room a box's top leaves under the surface beyond half the largest body, in metres.
constexpr float SURFACE_MARGIN = 1.5f;

struct Volume {
    Vec3 min, max;
};

/// The swimming boxes of every area, narrower than the portrait view at their distance, so that a shark in one stays
/// in view; the deep's far box reaches higher, under its higher surface.
constexpr Volume NEAR_BOX{{-2, 3, 6}, {2, 8, 13}};
constexpr Volume MIDDLE_BOX{{-4.5f, 3, 13}, {4.5f, 11, 28}};
constexpr Volume FAR_BOX{{-8, 5, 28}, {8, 15, 50}};
constexpr Volume DEEP_FAR_BOX{{-8, 5, 28}, {8, 20, 50}};
/// The ruins' giants swim down among the colonnades and the school, in a plaza wider than the view, so that a grown
/// giant, whose turn is about as wide as the common far box, can swim a body length off from any point of its box.
constexpr Volume RUINS_FAR_BOX{{-11, 6, 28}, {11, 17, 50}};

/// What differs between areas.
struct AreaPlan {
    std::string key;
    float surfaceY;
    WaterMaterial water;
    SandField sand;
    SceneryMaterials materials;
    std::vector<Decoration> hidden;
    /// Tops above what the surface allows are lowered.
    Volume nearBox = NEAR_BOX;
    Volume middleBox = MIDDLE_BOX;
    Volume farBox = FAR_BOX;
    void (*dress)(Scenery&, const SandField&);
};

/// Whether something tall may stand at a point of the floor: clear of the swimming boxes, with `far` the area's far
/// box, by `margin` and of the camera. Low things (under 2.5 m) may stand under the boxes.
bool Clear(Vec2 at, float margin = 1.5f, const Volume& far = FAR_BOX) {
    if (glm::length(at) < 4 + margin)
        return false;
    for (const Volume& box : {NEAR_BOX, MIDDLE_BOX, far})
        if (at.x > box.min.x - margin && at.x < box.max.x + margin && at.y > box.min.z - margin &&
            at.y < box.max.z + margin)
            return false;
    return true;
}

/// A clear point at a random angle within `halfAngle` degrees of `heading` (degrees from +z toward +x), between the
/// two distances from the camera, with `far` the area's far box.
Vec2 Somewhere(Scatter& scatter, float nearest, float farthest, float margin = 1.5f, float heading = 0,
               float halfAngle = 180, const Volume& far = FAR_BOX) {
    Vec2 at{0, -farthest};
    for (int attempt = 0; attempt < 40; ++attempt) {
        const float angle = glm::radians(heading + scatter.Range(-halfAngle, halfAngle));
        const float distance = glm::mix(nearest, farthest, std::sqrt(scatter.Range(0, 1)));
        at = {std::sin(angle) * distance, std::cos(angle) * distance};
        if (Clear(at, margin, far))
            return at;
    }
    return at;
}

/// A point at a random angle between the two distances, away from the camera: for low things, which may lie under
/// the swimming boxes.
Vec2 Anywhere(Scatter& scatter, float nearest, float farthest) {
    const float angle = scatter.Range(0, TAU);
    const float distance = glm::mix(std::max(nearest, 4.0f), farthest, std::sqrt(scatter.Range(0, 1)));
    return {std::sin(angle) * distance, std::cos(angle) * distance};
}

Object& PlaceCoral(Scenery& scenery, const SandField& field, Vec2 at, float size, std::uint32_t variant,
                   const CoralOptions& look, bool solid = true) {
    CoralOptions options = look;
    options.seed = variant;
    const std::string key = fmt::format("coral {} {:.2f}", variant, look.palette[0].r + look.palette[1].g);
    Object& coral = scenery.Place(fmt::format("coral {}", scenery.Parent().Children().size()),
                                  CachedLods(key, {{2, 0.3f}, {1, 0.08f}, {0, 0.008f}},
                                             [&](int detail) {
                                                 CoralOptions level = options;
                                                 level.detail = detail;
                                                 return CoralHead(level);
                                             }),
                                  scenery.Materials().coral, Scenery::OnFloor(field, at, 0.05f * size),
                                  Yaw(Hash01(variant, 3) * 360), Vec3(size));
    if (solid)
        Scenery::ObstacleSphere(coral, {0, 0.3f, 0}, 0.8f);
    return coral;
}

Object& PlaceGrass(Scenery& scenery, const SandField& field, Vec2 at, float radius, std::uint32_t variant,
                   const GrassOptions& look) {
    GrassOptions options = look;
    options.seed = variant;
    options.radius = 3;
    const std::string key = fmt::format("grass {} {:.2f}", variant, look.tipColor.g + look.maxHeight);
    return scenery.Place(fmt::format("grass {}", scenery.Parent().Children().size()),
                         CachedLods(key, {{0, 0.28f}, {1, 0.05f}},
                                    [&](int detail) {
                                        GrassOptions level = options;
                                        level.count = detail == 0 ? options.count : options.count / 3;
                                        level.width = detail == 0 ? options.width : options.width * 1.6f;
                                        return SeaGrass(level);
                                    }),
                         scenery.Materials().foliage, Scenery::OnFloor(field, at, 0), Yaw(Hash01(variant, 5) * 360),
                         Vec3(radius / 3, 1, radius / 3), 0.12f);
}

Object& PlaceKelp(Scenery& scenery, const SandField& field, Vec2 at, float height, std::uint32_t variant,
                  const KelpOptions& look) {
    KelpOptions options = look;
    options.seed = variant % 6;
    options.height = 18;
    const std::string key = fmt::format("kelp {}", variant % 6);
    return scenery.Place(fmt::format("kelp {}", scenery.Parent().Children().size()),
                         CachedLods(key, {{0, 0.9f}, {1, 0.02f}},
                                    [&](int detail) {
                                        KelpOptions level = options;
                                        level.bladeSpacing = detail == 0 ? 0.45f : 1.6f;
                                        level.bladeScale = detail == 0 ? 1.0f : 1.9f;
                                        return Kelp(level);
                                    }),
                         scenery.Materials().foliage, Scenery::OnFloor(field, at, 0.1f), Yaw(Hash01(variant, 7) * 360),
                         Vec3(1, height / 18, 1), 0.5f + height * 0.03f);
}

Object& PlaceColumn(Scenery& scenery, const SandField& field, Vec2 at, const ColumnOptions& look,
                    Quat rotation = {1, 0, 0, 0}, float sink = 0.1f) {
    const std::string key = fmt::format("column {} {:.1f} {}", look.seed, look.height, look.broken);
    Object& column = scenery.Place(fmt::format("column {}", scenery.Parent().Children().size()),
                                   // From afar, fewer and wider flutes on a shaft of two rings: still a column, not a
                                   // tube.
                                   CachedLods(key, {{16, 0.2f}, {8, 0}},
                                              [&](int flutes) {
                                                  ColumnOptions level = look;
                                                  level.flutes = flutes;
                                                  level.rings = flutes < 16 ? 2 : look.rings;
                                                  return Column(level);
                                              }),
                                   scenery.Materials().stone, Scenery::OnFloor(field, at, sink), rotation);
    Scenery::ObstacleBox(column, {0, look.height * 0.5f, 0}, {look.radius * 2.4f, look.height, look.radius * 2.4f});
    return column;
}

Object& PlaceArch(Scenery& scenery, const SandField& field, Vec2 at, float yaw, const ArchOptions& look) {
    const std::string key = fmt::format("arch {} {}", look.seed, look.missing);
    Object& arch = scenery.Place(fmt::format("arch {}", scenery.Parent().Children().size()),
                                 CachedLods(key, {{0, 0}}, [&](int) { return Arch(look); }), scenery.Materials().stone,
                                 Scenery::OnFloor(field, at, 0.2f), Yaw(yaw));
    const float half = look.span * 0.5f + 0.55f;
    for (const float side : {-1.0f, 1.0f})
        Scenery::ObstacleBox(arch, {side * half, look.pierHeight * 0.5f, 0}, {1.2f, look.pierHeight, look.depth});
    Scenery::ObstacleBox(arch, {0, look.pierHeight + look.span * 0.35f, 0},
                         {look.span + 2, look.span * 0.5f, look.depth});
    return arch;
}

void AddBubbles(Scenery& scenery, Vec3 at) {
    Object& stream = scenery.Parent().AddChild("bubbles");
    stream.Transform().SetLocalPosition(at);
    stream.Add<ParticleSystem>(BubbleLook());
}

/// A patch of reef: coral heads crowded round a middle, grass at its rim, a rock or two. Heads taller than
/// `lowest` stay clear of the swimming boxes.
void Reef(Scenery& scenery, const SandField& field, Scatter& scatter, Vec2 middle, float radius, int heads,
          std::span<const CoralOptions> looks, const GrassOptions& grass, float tallest = 2.4f) {
    for (int i = 0; i < heads; ++i) {
        const float angle = scatter.Range(0, TAU);
        const float distance = radius * std::sqrt(scatter.Range(0, 1));
        const Vec2 at = middle + Vec2(std::cos(angle), std::sin(angle)) * distance;
        // Bigger in the middle of the patch.
        float size = scatter.Range(0.6f, 1.3f) * (1.6f - 0.8f * distance / radius);
        if (!Clear(at, 0.5f))
            size = std::min(size, tallest * 0.8f);
        PlaceCoral(scenery, field, at, size, 3 + static_cast<std::uint32_t>(scatter.Range(0, 7.99f)),
                   looks[static_cast<std::size_t>(scatter.Range(0, static_cast<float>(looks.size()) - 0.01f))]);
    }
    for (int i = 0; i < 3; ++i) {
        const float angle = scatter.Range(0, TAU);
        PlaceGrass(scenery, field,
                   middle + Vec2(std::cos(angle), std::sin(angle)) * (radius * scatter.Range(0.9f, 1.4f)),
                   scatter.Range(1.5f, 3), 5 + static_cast<std::uint32_t>(i), grass);
    }
    if (Clear(middle, radius * 0.3f))
        scenery.Boulder(field, middle + Vec2(scatter.Range(-0.3f, 0.3f), scatter.Range(-0.3f, 0.3f)) * radius,
                        radius * scatter.Range(0.5f, 0.8f), 40 + static_cast<std::uint32_t>(scatter.Range(0, 3.99f)),
                        {.roughness = 0.4f,
                         .stretch = {1.4f, 0.55f, 1.2f},
                         .color = {0.45f, 0.42f, 0.38f},
                         .topColor = {0.5f, 0.45f, 0.35f}},
                        scatter.Range(0, 360));
}

// The lagoon: white sand, coral heads and sea grass in bright turquoise water.
void DressLagoon(Scenery& scenery, const SandField& field) {
    // The water takes the red out of everything; the corals are painted warmer than life to keep some.
    const CoralOptions looks[] = {
        {.palette = {{1.6f, 0.35f, 0.4f}, {1.6f, 0.7f, 0.15f}, {1.3f, 0.3f, 0.8f}}},
        {.palette = {{1.5f, 1.0f, 0.35f}, {1.5f, 0.45f, 0.65f}, {0.8f, 0.9f, 0.3f}}},
        {.palette = {{1.4f, 0.3f, 0.2f}, {1.6f, 0.75f, 0.55f}, {1.5f, 0.55f, 0.3f}}},
    };
    const GrassOptions grass{.count = 140,
                             .radius = 3,
                             .minHeight = 0.3f,
                             .maxHeight = 0.85f,
                             .width = 0.085f,
                             .rootColor = {0.1f, 0.22f, 0.05f},
                             .tipColor = {0.4f, 0.6f, 0.15f}};
    Scatter scatter(11);
    // In view: low heads under the near boxes, a reef at each side and a big one behind the giants.
    Reef(scenery, field, scatter, {0.5f, 9}, 2.5f, 5, looks, grass, 1.6f);
    Reef(scenery, field, scatter, {-5, 20}, 4, 9, looks, grass);
    Reef(scenery, field, scatter, {7, 31}, 4, 9, looks, grass);
    Reef(scenery, field, scatter, {-10, 42}, 5, 12, looks, grass);
    Reef(scenery, field, scatter, {2, 58}, 7, 16, looks, grass);
    Reef(scenery, field, scatter, {14, 52}, 5, 10, looks, grass);
    // And all around the camera.
    const Vec2 around[] = {{-9, 2},  {10, 5},    {-4, -10}, {7, -13},  {-16, -8}, {18, -3},  {-20, 12}, {22, 16},
                           {0, -24}, {-14, -26}, {16, -24}, {-28, -6}, {28, 30},  {-26, 30}, {30, -16}};
    for (const Vec2 at : around)
        Reef(scenery, field, scatter, at, scatter.Range(2.5f, 5), 8, looks, grass);
    for (int i = 0; i < 18; ++i)
        PlaceGrass(scenery, field, Anywhere(scatter, 5, 50), scatter.Range(2.5f, 4.5f),
                   5 + static_cast<std::uint32_t>(i % 4), grass);
    // Bommies: rock mounds crowned with coral, the far silhouettes.
    for (int i = 0; i < 16; ++i) {
        const Vec2 at = Somewhere(scatter, 45, 95, 6);
        const float size = scatter.Range(7, 14);
        scenery.Boulder(field, at, size, 20 + static_cast<std::uint32_t>(i % 5),
                        {.roughness = 0.4f,
                         .stretch = {1.4f, 0.75f, 1.2f},
                         .color = {0.5f, 0.46f, 0.4f},
                         .topColor = {0.62f, 0.5f, 0.42f}},
                        scatter.Range(0, 360));
        for (int k = 0; k < 3; ++k) {
            const Vec2 on = at + Vec2(scatter.Range(-0.3f, 0.3f), scatter.Range(-0.3f, 0.3f)) * size;
            Object& crown =
                PlaceCoral(scenery, field, on, size * 0.3f, 3 + static_cast<std::uint32_t>(k), looks[k], false);
            Vec3 p = crown.Transform().LocalPosition();
            p.y += size * 0.3f;
            crown.Transform().SetLocalPosition(p);
        }
    }
}

// The kelp forest: tall golden stalks that sway in green light, over cobbles.
void DressKelp(Scenery& scenery, const SandField& field) {
    const KelpOptions kelp{};
    Scatter scatter(21);
    std::uint32_t variant = 0;
    // A wall of stalks beyond the giants and down both sides of the boxes, then the forest all around.
    for (int i = 0; i < 18; ++i)
        PlaceKelp(scenery, field, Somewhere(scatter, 52, 75, 1.5f, 0, 22), scatter.Range(18, 27), variant++, kelp);
    for (int i = 0; i < 14; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float z = scatter.Range(8, 50);
        const Vec2 at{side * (FAR_BOX.max.x * std::min(1.0f, z / 30) + scatter.Range(2, 7)), z};
        PlaceKelp(scenery, field, at, scatter.Range(15, 25), variant++, kelp);
    }
    // Groves close around the camera, so that every way it turns looks into the forest, and thinner stands beyond.
    for (int grove = 0; grove < 12; ++grove) {
        // One grove in each way the camera can turn, then more at random.
        const Vec2 middle = grove < 7 ? Somewhere(scatter, 11, 24, 4, 45.0f * static_cast<float>(grove + 1), 12)
                                      : Somewhere(scatter, 9, 34, 4, 180, 150);
        for (int i = 0; i < 7; ++i) {
            const Vec2 at = middle + Vec2(scatter.Range(-4, 4), scatter.Range(-4, 4));
            if (Clear(at, 1.5f))
                PlaceKelp(scenery, field, at, scatter.Range(15, 26), variant++, kelp);
        }
    }
    for (int i = 0; i < 40; ++i)
        PlaceKelp(scenery, field, Somewhere(scatter, 30, 85, 1.5f), scatter.Range(14, 26), variant++, kelp);
    // The cobbles wear the same pink crust as the floor's patches on their tops.
    const RockOptions cobble{.roughness = 0.4f, .color = {0.28f, 0.24f, 0.18f}, .topColor = {0.55f, 0.32f, 0.3f}};
    for (int i = 0; i < 40; ++i)
        scenery.Boulder(field, Anywhere(scatter, 4, 60), scatter.Range(0.5f, 2.2f),
                        50 + static_cast<std::uint32_t>(i % 6), cobble, scatter.Range(0, 360));
    // Cobbles strewn over the near floor, where the holdfasts grip.
    for (int i = 0; i < 70; ++i)
        scenery.Boulder(field, Anywhere(scatter, 4, 26), scatter.Range(0.25f, 0.8f),
                        50 + static_cast<std::uint32_t>(i % 6), cobble, scatter.Range(0, 360));
    for (int i = 0; i < 14; ++i)
        scenery.Boulder(field, Somewhere(scatter, 10, 60, 2), scatter.Range(2.5f, 5),
                        56 + static_cast<std::uint32_t>(i % 4), cobble, scatter.Range(0, 360));
    // The understory: short gold turf everywhere, and tufts of taller brown weed at the feet of the stands.
    const GrassOptions turf{.count = 120,
                            .minHeight = 0.2f,
                            .maxHeight = 0.55f,
                            .width = 0.08f,
                            .rootColor = {0.42f, 0.32f, 0.12f},
                            .tipColor = {0.85f, 0.66f, 0.22f}};
    for (int i = 0; i < 30; ++i)
        PlaceGrass(scenery, field, Anywhere(scatter, 4, 45), scatter.Range(2, 3.5f),
                   20 + static_cast<std::uint32_t>(i % 3), turf);
    const GrassOptions weed{.count = 70,
                            .minHeight = 0.6f,
                            .maxHeight = 1.6f,
                            .width = 0.16f,
                            .rootColor = {0.52f, 0.32f, 0.12f},
                            .tipColor = {0.95f, 0.62f, 0.24f}};
    for (int i = 0; i < 22; ++i)
        PlaceGrass(scenery, field, Anywhere(scatter, 5, 40), scatter.Range(1.5f, 2.8f),
                   24 + static_cast<std::uint32_t>(i % 3), weed);
    // Orange sponges and violet fans on the bigger cobbles' flanks.
    for (int i = 0; i < 14; ++i) {
        const Vec2 at = Anywhere(scatter, 5, 35);
        const auto kind = static_cast<std::uint32_t>(i % 3);
        if (i % 2 == 0)
            scenery.Place(fmt::format("sponges {}", i),
                          CachedLods(fmt::format("kelp sponges {}", kind), {{0, 0.01f}},
                                     [&](int) {
                                         return Sponges(kind, 0.8f, {0.8f, 0.4f, 0.12f});
                                     }),
                          scenery.Materials().coral, Scenery::OnFloor(field, at, 0), Yaw(scatter.Range(0, 360)),
                          Vec3(scatter.Range(0.7f, 1.2f)));
        else
            scenery.Place(fmt::format("fan {}", i),
                          CachedLods(fmt::format("kelp fan {}", kind), {{0, 0.008f}},
                                     [&](int) {
                                         return SeaFan(kind, 1, {0.6f, 0.3f, 0.7f});
                                     }),
                          scenery.Materials().foliage, Scenery::OnFloor(field, at, 0), Yaw(scatter.Range(0, 360)),
                          Vec3(scatter.Range(0.8f, 1.3f)), 0.06f);
    }
    for (int i = 0; i < 8; ++i)
        scenery.Boulder(
            field, Somewhere(scatter, 50, 95, 8), scatter.Range(8, 16), 60 + static_cast<std::uint32_t>(i % 4),
            {.roughness = 0.45f, .stretch = {1.5f, 0.8f, 1.2f}, .color = {0.22f, 0.22f, 0.16f}}, scatter.Range(0, 360));
}

/// The wreck's loose timber: its masts, spars, planks, barrels and boat.
constexpr Vec3 WRECK_WOOD{0.3f, 0.24f, 0.17f};
/// Bleached paler than new timber, so that the blue water leaves the hull's planking a shape rather than a shadow.
constexpr Vec3 HULL_WOOD{0.34f, 0.26f, 0.17f};

/// The stern half and its masts; returns where bubbles rise from its hold.
Vec3 PlaceStern(Scenery& scenery, const SandField& field) {
    // It lies under the giants' box, broadside on and heeled away from the camera, so that its keel and the curve of
    // its planked side show, its broken end to the right.
    const HullOptions stern{.seed = 3, .woodColor = HULL_WOOD};
    const Quat sternTurn = Yaw(15) * AxisAngle({1, 0, 0}, 24);
    Object& hull = scenery.Place("hull", CachedLods("hull stern", {{0, 0}}, [&](int) { return Hull(stern); }),
                                 scenery.Materials().wood, Scenery::OnFloor(field, {-8, 38}, 0.6f), sternTurn);
    const float endX = stern.length * stern.breakAt;
    Scenery::ObstacleBox(hull, {endX * 0.5f, stern.depth * 0.5f, 0}, {endX, stern.depth + 1, stern.beam});
    // Its mizzen still stands from the stern, leaning out to the left of the giants' box with its yard across it: the
    // ship's outline against the water. The stump of the main mast, and the rest of it fallen across the floor in
    // front of the hull.
    const Quat mizzenLean = Yaw(15) * AxisAngle({0, 0, 1}, 22) * AxisAngle({1, 0, 0}, 12) * Yaw(90);
    Object& mizzen = scenery.Place(
        "mizzen", CachedLods("mast mizzen", {{0, 0}}, [&](int) { return Mast(5, 13, WRECK_WOOD); }),
        scenery.Materials().wood, hull.Transform().LocalPosition() + sternTurn * Vec3(2.5f, 1, 0), mizzenLean);
    Scenery::ObstacleBox(mizzen, {0, 6.5f, 0}, {0.8f, 13, 0.8f});
    scenery.Place("mast stump", CachedLods("mast stump", {{0, 0}}, [&](int) { return Mast(4, 3.5f, WRECK_WOOD); }),
                  scenery.Materials().wood,
                  hull.Transform().LocalPosition() + sternTurn * Vec3(7, stern.depth - 0.4f, 0), sternTurn);
    scenery.Place("mast", CachedLods("mast fallen", {{0, 0}}, [&](int) { return Mast(3, 13, WRECK_WOOD); }),
                  scenery.Materials().wood, Scenery::OnFloor(field, {-3, 35}, -0.3f),
                  Yaw(100) * AxisAngle({0, 0, 1}, 84));
    return hull.Transform().LocalPosition() + sternTurn * Vec3(3, 2, 0);
}

/// The bow, which the current carried off behind the camera, on its side with its break toward the stern, and spars
/// across the floor, one to the left and one behind the camera.
void PlaceBowAndSpars(Scenery& scenery, const SandField& field) {
    const HullOptions bow{.seed = 8, .length = 20, .breakAt = 0.5f, .beam = 6, .depth = 4, .woodColor = HULL_WOOD};
    Object& fore =
        scenery.Place("bow", CachedLods("hull bow", {{0, 0}}, [&](int) { return Hull(bow); }), scenery.Materials().wood,
                      Scenery::OnFloor(field, {-4, -30}, 1.0f), Yaw(-20) * AxisAngle({1, 0, 0}, 40));
    Scenery::ObstacleBox(fore, {bow.length * bow.breakAt * 0.5f, bow.depth * 0.5f, 0},
                         {bow.length * bow.breakAt, bow.depth + 1, bow.beam});
    scenery.Place("spar", CachedLods("mast spar", {{0, 0}}, [&](int) { return Mast(7, 8, WRECK_WOOD * 0.9f); }),
                  scenery.Materials().wood, Scenery::OnFloor(field, {-16, 22}, -0.2f),
                  Yaw(-30) * AxisAngle({0, 0, 1}, 84));
    scenery.Place("old mast", CachedLods("mast old", {{0, 0}}, [&](int) { return Mast(9, 9, WRECK_WOOD * 0.8f); }),
                  scenery.Materials().wood, Scenery::OnFloor(field, {-6, -14}, 0.5f),
                  Yaw(-20) * AxisAngle({1, 0, 0}, 24));
}

/// The debris field: planks, frames and shards of the hull's shell spilled from the break in a trail toward the
/// camera, and the iron of its guns.
void SpillDebris(Scenery& scenery, const SandField& field, Scatter& scatter) {
    for (int i = 0; i < 16; ++i) {
        const float t = scatter.Range(0, 1);
        const Vec2 at = glm::mix(Vec2(6, 34), Vec2(1, 14), t) + Vec2(scatter.Range(-7, 7), scatter.Range(-4, 4));
        const Vec3 size{scatter.Range(2, 4), 0.08f, 0.22f};
        scenery.Place(fmt::format("plank {}", i),
                      CachedLods(fmt::format("plank {}", i % 3), {{0, 0.01f}},
                                 [&](int) {
                                     return Box(size, {WRECK_WOOD * 1.1f, 1});
                                 }),
                      scenery.Materials().wood, Scenery::OnFloor(field, at, 0.05f),
                      Yaw(scatter.Range(0, 360)) * AxisAngle({1, 0, 0.4f}, scatter.Range(-12, 12)));
    }
    const Vec3 shards[] = {{9, 30, 70}, {4, 19, 15}, {-19, 4, 200}, {16, -13, -40}, {-15, 24, -120}};
    for (int i = 0; i < 5; ++i) {
        const HullOptions shard{.seed = 20 + static_cast<std::uint32_t>(i % 3),
                                .length = 9,
                                .breakAt = 0.45f,
                                .beam = 3.4f,
                                .depth = 1.8f,
                                .columns = 10,
                                .rows = 6,
                                .woodColor = HULL_WOOD};
        Object& piece = scenery.Place(
            fmt::format("shard {}", i),
            CachedLods(fmt::format("hull shard {}", i % 3), {{0, 0.01f}}, [&](int) { return Hull(shard); }),
            scenery.Materials().wood, Scenery::OnFloor(field, {shards[i].x, shards[i].y}, 0.5f),
            Yaw(shards[i].z) * AxisAngle({1, 0, 0}, i % 2 == 0 ? 110.0f : -70.0f));
        Scenery::ObstacleBox(piece, {2, 0.8f, 0}, {4.2f, 1.8f, 3.4f});
    }
    const Vec3 iron{0.13f, 0.12f, 0.11f};
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = glm::mix(Vec2(-2, 32), Vec2(7, 18), static_cast<float>(i) / 3) +
                        Vec2(scatter.Range(-2, 2), scatter.Range(-2, 2));
        scenery.Place(fmt::format("gun {}", i),
                      CachedLods("gun", {{0, 0.01f}},
                                 [&](int) {
                                     const Vec3 barrel[] = {{-1.2f, 0, 0}, {-1.1f, 0, 0}, {0.9f, 0, 0}, {1.0f, 0, 0}};
                                     const float radii[] = {0.26f, 0.3f, 0.2f, 0.24f};
                                     return Tube(barrel, radii, {.sides = 8, .capStart = true, .color = {iron, 1}});
                                 }),
                      scenery.Materials().wood, Scenery::OnFloor(field, at, -0.15f), Yaw(scatter.Range(0, 360)));
    }
}

/// Reefs of rock all round the camera, long low ridges grown over with fans and sponges, with loose rocks nearer and
/// great ones beyond.
void RaiseReefs(Scenery& scenery, const SandField& field, Scatter& scatter) {
    const RockOptions rock{.roughness = 0.4f, .color = {0.2f, 0.21f, 0.24f}, .topColor = {0.28f, 0.3f, 0.3f}};
    for (int i = 0; i < 30; ++i)
        scenery.Boulder(field, Anywhere(scatter, 5, 60), scatter.Range(0.8f, 3.5f),
                        70 + static_cast<std::uint32_t>(i % 6), rock, scatter.Range(0, 360));
    const RockOptions ridge{.roughness = 0.45f,
                            .stretch = {2.4f, 0.6f, 1},
                            .color = {0.22f, 0.22f, 0.25f},
                            .topColor = {0.3f, 0.32f, 0.3f}};
    const Vec3 fanTints[] = {{0.8f, 0.3f, 0.55f}, {0.9f, 0.55f, 0.25f}, {0.55f, 0.35f, 0.8f}};
    for (int i = 0; i < 14; ++i) {
        const Vec2 at = Somewhere(scatter, 14, 42, 5, 180, 160);
        const float size = scatter.Range(3.5f, 7);
        const float yaw = scatter.Range(0, 360);
        scenery.Boulder(field, at, size, 76 + static_cast<std::uint32_t>(i % 4), ridge, yaw);
        for (int k = 0; k < 3; ++k) {
            const Vec2 on = at + Vec2(scatter.Range(-0.5f, 0.5f), scatter.Range(-0.3f, 0.3f)) * size;
            const auto variant = static_cast<std::uint32_t>((i + k) % 3);
            scenery.Place("fan",
                          CachedLods(fmt::format("fan {}", variant), {{0, 0.008f}},
                                     [&](int) { return SeaFan(variant, 1.2f, fanTints[variant]); }),
                          scenery.Materials().foliage, Scenery::OnFloor(field, on, -size * 0.18f),
                          Yaw(scatter.Range(0, 360)), Vec3(scatter.Range(1, 1.8f)), 0.06f);
        }
    }
    for (int i = 0; i < 12; ++i)
        scenery.Boulder(
            field, Somewhere(scatter, 45, 95, 8), scatter.Range(9, 20), 80 + static_cast<std::uint32_t>(i % 4),
            {.roughness = 0.5f, .stretch = {1.6f, 0.7f, 1.2f}, .color = {0.16f, 0.17f, 0.2f}}, scatter.Range(0, 360));
}

/// Sparse coral and dark weed over the open floor.
void GrowFloor(Scenery& scenery, const SandField& field, Scatter& scatter) {
    const CoralOptions sparse{.palette = {{0.6f, 0.35f, 0.45f}, {0.7f, 0.55f, 0.3f}, {0.35f, 0.45f, 0.6f}}};
    for (int i = 0; i < 16; ++i)
        PlaceCoral(scenery, field, Anywhere(scatter, 6, 45), scatter.Range(0.5f, 1.1f),
                   90 + static_cast<std::uint32_t>(i % 3), sparse);
    const GrassOptions weed{.count = 90,
                            .minHeight = 0.3f,
                            .maxHeight = 0.9f,
                            .width = 0.07f,
                            .rootColor = {0.06f, 0.12f, 0.1f},
                            .tipColor = {0.22f, 0.35f, 0.3f}};
    for (int i = 0; i < 10; ++i)
        PlaceGrass(scenery, field, Anywhere(scatter, 4, 40), scatter.Range(2, 3.5f),
                   40 + static_cast<std::uint32_t>(i % 3), weed);
}

/// The ribs of the ship's boat, an anchor and barrels, about the camera.
void PlaceBoatAndStores(Scenery& scenery, const SandField& field, Scatter& scatter) {
    const auto ribs = [&](Vec2 at, float yaw, std::uint32_t seed) {
        Object& piece = scenery.Place("boat ribs",
                                      CachedLods(fmt::format("boat ribs {}", seed), {{0, 0.01f}},
                                                 [&](int) { return BoatRibs(seed, 7, WRECK_WOOD * 0.9f); }),
                                      scenery.Materials().wood, Scenery::OnFloor(field, at, 0.1f), Yaw(yaw));
        Scenery::ObstacleBox(piece, {0, 0.6f, 0}, {7, 1.6f, 3.2f});
    };
    ribs({-13, -9}, 30, 1);
    ribs({17, 9}, -70, 2);
    scenery.Place("anchor",
                  CachedLods("anchor", {{0, 0.01f}},
                             [](int) {
                                 return Anchor({0.16f, 0.13f, 0.11f});
                             }),
                  scenery.Materials().wood, Scenery::OnFloor(field, {-5, 15}, 0.05f), Yaw(-35));
    for (int i = 0; i < 9; ++i) {
        const Vec2 at = i < 5 ? Vec2(scatter.Range(-10, 4), scatter.Range(34, 44)) : Anywhere(scatter, 6, 30);
        scenery.Place(fmt::format("barrel {}", i),
                      CachedLods(fmt::format("barrel {}", i % 3), {{0, 0.01f}},
                                 [&](int) { return Barrel(static_cast<std::uint32_t>(i % 3), WRECK_WOOD * 1.1f); }),
                      scenery.Materials().wood, Scenery::OnFloor(field, at, 0.15f),
                      Yaw(scatter.Range(0, 360)) * AxisAngle({1, 0, 0}, scatter.Range(-10, 10)));
    }
}

/// Sea fans and sponges that have grown on the rocks and the wreck, a few of them by the stern.
void GrowFansAndSponges(Scenery& scenery, const SandField& field, Scatter& scatter) {
    const Vec3 fanColors[] = {{0.75f, 0.25f, 0.55f}, {0.85f, 0.5f, 0.2f}, {0.5f, 0.3f, 0.75f}};
    for (int i = 0; i < 18; ++i) {
        const Vec2 at = i < 4 ? Vec2(scatter.Range(-9, 5), scatter.Range(38, 48)) : Anywhere(scatter, 5, 45);
        const auto variant = static_cast<std::uint32_t>(i % 3);
        if (i % 3 == 2)
            scenery.Place(fmt::format("sponges {}", i),
                          CachedLods(fmt::format("sponges {}", variant), {{0, 0.01f}},
                                     [&](int) {
                                         return Sponges(variant, 1.1f, {0.6f, 0.45f, 0.2f});
                                     }),
                          scenery.Materials().coral, Scenery::OnFloor(field, at, 0), Yaw(scatter.Range(0, 360)),
                          Vec3(scatter.Range(0.7f, 1.4f)));
        else
            scenery.Place(fmt::format("fan {}", i),
                          CachedLods(fmt::format("fan {}", variant), {{0, 0.008f}},
                                     [&](int) { return SeaFan(variant, 1.2f, fanColors[variant]); }),
                          scenery.Materials().foliage, Scenery::OnFloor(field, at, 0), Yaw(scatter.Range(0, 360)),
                          Vec3(scatter.Range(0.8f, 1.6f)), 0.06f);
    }
}

// The wreck: a broken hull and its mast in deep blue.
void DressWreck(Scenery& scenery, const SandField& field) {
    const Vec3 bubbles = PlaceStern(scenery, field);
    PlaceBowAndSpars(scenery, field);
    // One stream of draws for all that is strewn about, in this order: changing it moves everything after.
    Scatter scatter(31);
    SpillDebris(scenery, field, scatter);
    RaiseReefs(scenery, field, scatter);
    GrowFloor(scenery, field, scatter);
    PlaceBoatAndStores(scenery, field, scatter);
    GrowFansAndSponges(scenery, field, scatter);
    AddBubbles(scenery, bubbles);
}

/// Stone slabs over a rectangle of the floor, cracked apart and tilted, some missing: an old street or plaza. Each
/// band of 8 m along z is one piece, so that it culls without a draw for every slab.
void Paving(Scenery& scenery, const SandField& field, Vec2 from, Vec2 to, float slab, std::string_view key) {
    constexpr float BAND = 8;
    for (float band = from.y; band < to.y; band += BAND) {
        const Vec3 middle = Scenery::OnFloor(field, {(from.x + to.x) / 2, band + BAND / 2});
        // Drawn from a seed of the band's own, since the mesh is made only once for the run.
        const auto build = [&] {
            Scatter scatter(static_cast<std::uint32_t>(band * 7 + 1000));
            MeshBuilder slabs;
            for (float z = band; z < std::min(band + BAND, to.y); z += slab)
                for (float x = from.x; x < to.x; x += slab) {
                    if (scatter.Range(0, 1) < 0.3f)
                        continue;
                    const Vec3 size{slab * scatter.Range(0.8f, 0.95f), scatter.Range(0.2f, 0.35f),
                                    slab * scatter.Range(0.8f, 0.95f)};
                    const Vec3 at = Scenery::OnFloor(field, {x + slab / 2, z + slab / 2}, 0.12f) - middle;
                    slabs.Append(
                        Box(size, {Vec3(0.5f, 0.5f, 0.46f) * scatter.Range(0.8f, 1.0f), 1}),
                        Placement(at, Yaw(scatter.Range(-6, 6)) * AxisAngle({1, 0, 0.3f}, scatter.Range(-3, 3))));
                }
            return slabs;
        };
        scenery.Place(
            "paving",
            CachedLods(fmt::format("{} paving {:.0f}", key, band), {{0, 0.02f}}, [&](int) { return build(); }),
            scenery.Materials().stone, middle);
    }
}

// The ruins: columns and arches of a drowned city in teal dusk.
void DressRuins(Scenery& scenery, const SandField& field) {
    Scatter scatter(41);
    // A broken avenue under the swimming boxes, lined by colonnades that open out round the giants' plaza, wide enough
    // for a grown giant to turn between them, toward a temple beyond them.
    Paving(scenery, field, {-7, 8}, {7, 54}, 1.7f, "ruins");
    for (int i = 0; i < 8; ++i) {
        const float z = 10 + 6.5f * static_cast<float>(i);
        const float x = z < 20 ? 7.5f : 21.0f;
        for (const float side : {-1.0f, 1.0f}) {
            const bool broken = Hash01(static_cast<std::uint32_t>(i), side > 0 ? 1u : 2u) < 0.35f;
            PlaceColumn(scenery, field, {side * (x + scatter.Range(-0.3f, 0.3f)), z},
                        {.seed = 100 + static_cast<std::uint32_t>((i + (side > 0 ? 1 : 0)) % 3),
                         .height = broken ? scatter.Range(2.5f, 6) : 9,
                         .broken = broken});
        }
    }
    // Where a column of the avenue fell, across the paving.
    PlaceColumn(scenery, field, {-3, 40}, {.seed = 130, .height = 8, .broken = true},
                Yaw(70) * AxisAngle({0, 0, 1}, 88), -0.45f);
    PlaceColumn(scenery, field, {2.5f, 22}, {.seed = 131, .height = 6, .broken = true},
                Yaw(-60) * AxisAngle({0, 0, 1}, 89), -0.4f);
    // The temple front, beyond where the giants turn: steps, tall columns and the beam they carry.
    {
        const Vec2 base{0, 70};
        for (int step = 0; step < 3; ++step) {
            const Vec3 size{34 - 3.0f * static_cast<float>(step), 0.8f, 12 - 2.0f * static_cast<float>(step)};
            Object& stair = scenery.Place(fmt::format("step {}", step),
                                          CachedLods(fmt::format("temple step {}", step), {{0, 0}},
                                                     [&](int) {
                                                         return Box(size, {0.55f, 0.55f, 0.5f, 1});
                                                     }),
                                          scenery.Materials().stone,
                                          Scenery::OnFloor(field, base, 0.2f - 0.8f * static_cast<float>(step)));
            Scenery::ObstacleBox(stair, Vec3(0), size);
        }
        for (int i = 0; i < 7; ++i) {
            const bool broken = i == 5;
            Object& column = PlaceColumn(scenery, field, base + Vec2(-13.5f + 4.5f * static_cast<float>(i), 0),
                                         {.seed = 110 + static_cast<std::uint32_t>(i % 2),
                                          .height = broken ? 7.0f : 14.0f,
                                          .radius = 0.85f,
                                          .broken = broken});
            Vec3 p = column.Transform().LocalPosition();
            p.y += 2.3f;
            column.Transform().SetLocalPosition(p);
        }
        Object& lintel =
            scenery.Place("lintel",
                          CachedLods("temple lintel", {{0, 0}},
                                     [&](int) {
                                         return Box({22, 2, 2.6f}, {0.6f, 0.58f, 0.52f, 1});
                                     }),
                          scenery.Materials().stone, Scenery::OnFloor(field, base + Vec2(-4.5f, 0), -17.3f),
                          AxisAngle({0, 0, 1}, -2));
        Scenery::ObstacleBox(lintel, Vec3(0), {22, 2, 2.6f});
    }
    // Porticoes all round the camera, so that every way it turns shows standing columns: a row from `from` to `to`,
    // every other one broken.
    const auto portico = [&](Vec2 from, Vec2 to, int count, std::uint32_t seed) {
        for (int i = 0; i < count; ++i) {
            const Vec2 at = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count - 1));
            const bool broken = Hash01(seed, static_cast<std::uint32_t>(i)) < 0.45f;
            PlaceColumn(scenery, field, at,
                        {.seed = seed + static_cast<std::uint32_t>(i % 3),
                         .height = broken ? scatter.Range(3, 6.5f) : 8,
                         .radius = 0.6f,
                         .broken = broken});
        }
    };
    portico({30, -12}, {30, 12}, 6, 160);
    portico({-30, -10}, {-31, 12}, 6, 170);
    portico({-22, -32}, {-4, -33}, 5, 180);
    portico({8, -34}, {24, -28}, 5, 190);
    // Arches all around: a gateway behind the camera and others among the houses.
    PlaceArch(scenery, field, {-2, -18}, 8, {.seed = 3, .span = 8, .pierHeight = 6, .depth = 1.6f});
    PlaceArch(scenery, field, {-22, 14}, 75, {.seed = 1, .span = 6, .pierHeight = 5});
    PlaceArch(scenery, field, {24, 24}, 100, {.seed = 2, .span = 6, .pierHeight = 5, .missing = 4});
    PlaceArch(scenery, field, {20, -14}, 40, {.seed = 4, .span = 7, .pierHeight = 4.5f, .missing = 2});
    PlaceArch(scenery, field, {-20, -20}, -40, {.seed = 5, .span = 6, .pierHeight = 5});
    // House walls, cut down to their lowest courses.
    for (int i = 0; i < 14; ++i) {
        const Vec2 at = Somewhere(scatter, 12, 55, 3, 0, 180, RUINS_FAR_BOX);
        const Vec3 size{scatter.Range(4, 9), scatter.Range(1, 3.5f), 0.8f};
        Object& wall = scenery.Place(
            fmt::format("wall {}", i),
            CachedLods(fmt::format("wall {}", i % 5), {{0, 0.01f}},
                       [&](int) {
                           return Wall(60 + static_cast<std::uint32_t>(i % 5), {6, 2, 0.8f}, {0.6f, 0.56f, 0.48f});
                       }),
            scenery.Materials().stone, Scenery::OnFloor(field, at, -size.y * 0.4f), Yaw(scatter.Range(0, 360)),
            size / Vec3(6, 2, 0.8f));
        Scenery::ObstacleBox(wall, Vec3(0), {6, 2, 0.8f});
    }
    for (int i = 0; i < 12; ++i) {
        const Vec2 at = Somewhere(scatter, 8, 60, 3, 0, 180, RUINS_FAR_BOX);
        PlaceColumn(
            scenery, field, at,
            {.seed = 120 + static_cast<std::uint32_t>(i % 4), .height = scatter.Range(3, 9), .broken = i % 2 == 0});
    }
    for (int i = 0; i < 14; ++i) {
        const Vec2 at = Somewhere(scatter, 6, 55, 0.5f, 0, 180, RUINS_FAR_BOX);
        const std::uint32_t seed = 140 + static_cast<std::uint32_t>(i % 4);
        Object& pile =
            scenery.Place(fmt::format("rubble {}", i),
                          CachedLods(fmt::format("rubble {}", seed), {{0, 0.02f}},
                                     [&](int) {
                                         return Rubble(seed, 3, 8, {0.55f, 0.54f, 0.5f});
                                     }),
                          scenery.Materials().stone, Scenery::OnFloor(field, at, 0.1f), Yaw(scatter.Range(0, 360)));
        Scenery::ObstacleSphere(pile, {0, 0, 0}, 2.5f);
    }
    const GrassOptions weed{.count = 90,
                            .minHeight = 0.25f,
                            .maxHeight = 0.7f,
                            .width = 0.07f,
                            .rootColor = {0.08f, 0.18f, 0.14f},
                            .tipColor = {0.3f, 0.5f, 0.4f}};
    for (int i = 0; i < 14; ++i)
        PlaceGrass(scenery, field, Anywhere(scatter, 4, 45), scatter.Range(2, 3.5f),
                   30 + static_cast<std::uint32_t>(i % 3), weed);
    for (int i = 0; i < 10; ++i)
        PlaceColumn(scenery, field, Somewhere(scatter, 65, 100, 10),
                    {.seed = 150 + static_cast<std::uint32_t>(i % 3),
                     .height = scatter.Range(8, 14),
                     .radius = 0.8f,
                     .broken = i % 2 == 1});
}

/// The deep's carpets of glowing life on the floor: x and z, and z > 0 for the warmer kind. Most lie along the lane
/// that the sharks pass over, the rest round the camera. The floor is lit by them, so it knows them before it is made.
const Vec3 DEEP_CARPETS[] = {{-5, 9, 1}, {4, 13, 0},   {-2, 19, 0}, {6, 24, 1},   {-7, 28, 0}, {2, 33, 0}, {-4, 38, 1},
                             {7, 40, 0}, {-12, -6, 0}, {10, -9, 1}, {-3, -13, 0}, {14, 4, 0},  {-15, 8, 1}};
const GlowOptions DEEP_GLOW{};
const GlowOptions DEEP_WARM_GLOW{.color = {1.0f, 0.45f, 0.7f}, .otherColor = {0.4f, 0.8f, 1.0f}};

std::vector<LifeLight> DeepCarpetLights() {
    std::vector<LifeLight> lights;
    for (const Vec3 carpet : DEEP_CARPETS)
        lights.push_back({{carpet.x, 0, carpet.y}, 5, (carpet.z > 0 ? DEEP_WARM_GLOW : DEEP_GLOW).color * 1.6f});
    return lights;
}

/// Levels of glowing life of a kind, `warm` or not. From so far off that only a dot is left of each head, a piece looks
/// the same whatever its seed: all of the kind share that level, to be drawn together.
std::vector<MeshRenderer::Lod> GlowLods(std::string_view kind, bool warm, const GlowOptions& look,
                                        std::initializer_list<std::pair<int, float>> levels) {
    std::vector<MeshRenderer::Lod> lods;
    for (const auto& [detail, minScreenHeight] : levels) {
        GlowOptions level = look;
        level.detail = detail;
        if (detail < 0)
            level.seed = 0;
        lods.push_back(
            {CachedMesh(fmt::format("{} {} {}@{}", kind, level.seed, warm, detail), [&] { return GlowPolyps(level); }),
             minScreenHeight});
    }
    return lods;
}

// The deep: dim violet water among rock spires, lit by glowing life.
void DressDeep(Scenery& scenery, const SandField& field) {
    Scatter scatter(51);
    // Dark stone, so that the spires stand as silhouettes against the violet water, lit where life clings to them.
    const SpireOptions spire{
        .rings = 28, .sides = 18, .color = {0.15f, 0.16f, 0.24f}, .topColor = {0.26f, 0.27f, 0.38f}};
    const GlowOptions& glow = DEEP_GLOW;
    const GlowOptions& warm = DEEP_WARM_GLOW;
    // Spires close on both sides of the lane, far enough apart for a grown giant to turn between them, then a forest
    // of them all around.
    const Vec3 close[] = {{-11, 12, 34}, {16, 16, 40}, {-25, 36, 46}, {26, 40, 30}, {-4, -14, 30}, {9, -22, 42}};
    std::uint32_t seed = 1;
    // Glowing life clings to the spires' ledges, wherever a face looks up, and lights the rock round it. The ledges
    // are found on the spire's finest mesh, built first without the light.
    const auto encrusted = [&](Vec2 at, SpireOptions shape, int count) {
        const std::vector<MeshBuilder::Vertex> vertices = Spire(shape).vertices;
        std::vector<std::pair<Vec3, bool>> ledges;
        for (int tries = 0; static_cast<int>(ledges.size()) < count && tries < 400; ++tries) {
            const auto& vertex =
                vertices[static_cast<std::size_t>(scatter.Range(0, static_cast<float>(vertices.size()) - 1))];
            if (vertex.normal.y < 0.45f || vertex.position.y < 1.5f)
                continue;
            const bool warmer = ledges.size() % 3 == 0;
            ledges.emplace_back(vertex.position, warmer);
            shape.lights.push_back({vertex.position, 4, (warmer ? warm.color : glow.color) * 1.2f});
        }
        const Object& pinnacle = scenery.Pinnacle(field, at, shape, scatter.Range(0, 360));
        for (std::size_t i = 0; i < ledges.size(); ++i) {
            GlowOptions look = ledges[i].second ? warm : glow;
            look.seed = 20 + static_cast<std::uint32_t>(i % 4);
            look.count = 8;
            look.radius = 0.5f;
            scenery.Place("ledge life",
                          GlowLods("ledge life", ledges[i].second, look, {{1, 0.2f}, {0, 0.03f}, {-1, 0.004f}}),
                          scenery.Materials().glow, pinnacle.Transform().ToWorld(ledges[i].first),
                          Yaw(scatter.Range(0, 360)), Vec3(scatter.Range(1.6f, 3)));
        }
    };
    for (const Vec3 c : close) {
        SpireOptions look = spire;
        look.seed = seed++;
        look.height = c.z;
        look.baseRadius = c.z / 7;
        encrusted({c.x, c.y}, look, 22);
    }
    // Beyond the giants, spires in view on both sides of the lane.
    const Vec3 ahead[] = {{-9, 68, 44}, {12, 70, 52}, {-22, 74, 38}, {3, 86, 58}, {-23, 52, 26}, {25, 50, 30}};
    for (const Vec3 c : ahead) {
        SpireOptions look = spire;
        look.seed = seed++;
        look.height = c.z;
        look.baseRadius = c.z / 6.5f;
        encrusted({c.x, c.y}, look, 14);
    }
    for (int i = 0; i < 14; ++i) {
        SpireOptions look = spire;
        look.seed = seed++;
        look.height = scatter.Range(25, 60);
        look.baseRadius = look.height / scatter.Range(5, 8);
        scenery.Pinnacle(field, Somewhere(scatter, 28, 100, 8), look, scatter.Range(0, 360));
    }
    const RockOptions rock{.roughness = 0.45f, .color = {0.14f, 0.13f, 0.17f}, .topColor = {0.2f, 0.19f, 0.24f}};
    for (int i = 0; i < 24; ++i) {
        const Vec2 at = Somewhere(scatter, 4, 50);
        scenery.Boulder(field, at, scatter.Range(0.8f, 3), 90 + static_cast<std::uint32_t>(i % 6), rock,
                        scatter.Range(0, 360));
        if (i % 2 == 0) {
            const std::uint32_t variant = static_cast<std::uint32_t>(i % 4);
            GlowOptions look = i % 4 == 0 ? warm : glow;
            look.seed = variant;
            scenery.Place(fmt::format("polyps {}", i),
                          GlowLods("polyps", i % 4 == 0, look, {{1, 0.2f}, {0, 0.03f}, {-1, 0.01f}}),
                          scenery.Materials().glow, Scenery::OnFloor(field, at + Vec2(1.2f, 0.4f), 0.05f),
                          Yaw(scatter.Range(0, 360)), Vec3(scatter.Range(1, 1.8f)));
        }
    }
    // Glowing carpets, which light the floor round them.
    for (std::size_t i = 0; i < std::size(DEEP_CARPETS); ++i) {
        const bool warmer = DEEP_CARPETS[i].z > 0;
        GlowOptions look = warmer ? warm : glow;
        look.seed = 10 + static_cast<std::uint32_t>(i % 3);
        look.count = 24;
        look.radius = 1.5f;
        scenery.Place(fmt::format("carpet {}", i),
                      GlowLods("carpet", warmer, look, {{1, 0.25f}, {0, 0.04f}, {-1, 0.01f}}), scenery.Materials().glow,
                      Scenery::OnFloor(field, {DEEP_CARPETS[i].x, DEEP_CARPETS[i].y}, 0.05f),
                      Yaw(scatter.Range(0, 360)));
    }
    // Jellies drifting at every height around the tank.
    const Vec3 jellyColors[] = {{0.5f, 0.35f, 1.0f}, {0.3f, 0.8f, 1.0f}, {1.0f, 0.4f, 0.75f}};
    for (int i = 0; i < 22; ++i) {
        const Vec2 at = Anywhere(scatter, 6, 50);
        const std::uint32_t variant = static_cast<std::uint32_t>(i % 3);
        scenery.Place(fmt::format("jelly {}", i),
                      CachedLods(fmt::format("jelly {}", variant), {{0, 0.006f}},
                                 [&](int) { return Jelly(variant, 0.7f, jellyColors[variant]); }),
                      scenery.Materials().glow, Vec3(at.x, scatter.Range(3, 24), at.y),
                      Yaw(scatter.Range(0, 360)) * AxisAngle({1, 0, 0}, scatter.Range(-15, 15)),
                      Vec3(scatter.Range(0.7f, 1.6f)));
    }
}

// Open blue water over a floor far below, for the tutorial's first look at the sharks.
void DressOpenWater(Scenery& scenery, const SandField& field) {
    Scatter scatter(61);
    for (int i = 0; i < 14; ++i)
        scenery.Boulder(
            field, Somewhere(scatter, 20, 110, 4), scatter.Range(6, 18), 100 + static_cast<std::uint32_t>(i % 5),
            {.roughness = 0.45f, .stretch = {1.5f, 0.7f, 1.2f}, .color = {0.3f, 0.32f, 0.34f}}, scatter.Range(0, 360));
}

AreaPlan LagoonPlan() {
    return {.key = "lagoon",
            .surfaceY = 26,
            .water = WaterMaterial{.shallowColor = {0.3f, 0.85f, 0.88f},
                                   .deepColor = {0.02f, 0.24f, 0.34f},
                                   .absorption = {0.035f, 0.016f, 0.012f},
                                   .fogDensity = 0.008f,
                                   .sunDirection = glm::normalize(Vec3(0.35f, -1, 0.45f)),
                                   .sunColor = {1.15f, 1.08f, 0.95f},
                                   .ambientColor = {0.12f, 0.22f, 0.25f},
                                   .caustics = 1,
                                   .lightShafts = 0.8f,
                                   .lightDepth = 40},
            .sand = {.seed = 1, .color = {0.66f, 0.6f, 0.48f}, .troughColor = {0.5f, 0.46f, 0.37f}},
            .materials = SceneryMaterials::Make(),
            .hidden = {},
            .dress = DressLagoon};
}

AreaPlan KelpPlan() {
    return {.key = "kelp",
            .surfaceY = 30,
            // Green-gold and clear enough for the stands beyond the giants to read, sunlight gilded by the canopy.
            .water = WaterMaterial{.shallowColor = {0.22f, 0.54f, 0.5f},
                                   .deepColor = {0.008f, 0.06f, 0.075f},
                                   .absorption = {0.05f, 0.016f, 0.022f},
                                   .fogDensity = 0.006f,
                                   .sunDirection = glm::normalize(Vec3(-0.3f, -1, 0.25f)),
                                   .sunColor = {1.45f, 1.2f, 0.62f},
                                   .ambientColor = {0.2f, 0.22f, 0.16f},
                                   .caustics = 0.9f,
                                   .lightShafts = 1,
                                   .lightDepth = 36},
            // A rocky floor of dark grit, grown over in blotches with pink crusts of coralline algae.
            .sand = {.seed = 2,
                     .duneHeight = 0.5f,
                     .rippleHeight = 0.025f,
                     .color = {0.34f, 0.28f, 0.2f},
                     .troughColor = {0.24f, 0.19f, 0.13f},
                     .patchColor = {0.62f, 0.26f, 0.3f},
                     .patchCover = 0.45f},
            .materials = SceneryMaterials::Make(),
            .hidden = {Decoration::Deco3},
            .dress = DressKelp};
}

AreaPlan WreckPlan() {
    return {.key = "wreck",
            .surfaceY = 34,
            // Deep blue, but clear enough for the hull and the reefs beyond it to read.
            .water = WaterMaterial{.shallowColor = {0.1f, 0.38f, 0.72f},
                                   .deepColor = {0.004f, 0.03f, 0.11f},
                                   .absorption = {0.07f, 0.022f, 0.012f},
                                   .fogDensity = 0.005f,
                                   .sunDirection = glm::normalize(Vec3(0.2f, -1, 0.35f)),
                                   .sunColor = {1.45f, 1.3f, 1.1f},
                                   .ambientColor = {0.09f, 0.12f, 0.18f},
                                   .caustics = 0.8f,
                                   .lightShafts = 0.8f,
                                   .lightDepth = 32},
            .sand = {.seed = 3,
                     .duneHeight = 1.1f,
                     .duneLength = 18,
                     .color = {0.42f, 0.4f, 0.35f},
                     .troughColor = {0.3f, 0.29f, 0.26f},
                     .patchColor = {0.3f, 0.3f, 0.28f},
                     .patchCover = 0.25f},
            .materials = SceneryMaterials::Make(),
            .hidden = {Decoration::Deco2},
            .farBox = {{-8, 8, 28}, {8, 17, 50}},
            .dress = DressWreck};
}

AreaPlan RuinsPlan() {
    return {.key = "ruins",
            .surfaceY = 32,
            // Teal dusk that leaves the stone its warmth within a street's length.
            .water = WaterMaterial{.shallowColor = {0.24f, 0.55f, 0.55f},
                                   .deepColor = {0.01f, 0.06f, 0.08f},
                                   .absorption = {0.055f, 0.018f, 0.02f},
                                   .fogDensity = 0.005f,
                                   .sunDirection = glm::normalize(Vec3(0.65f, -0.7f, 0.3f)),
                                   .sunColor = {1.35f, 0.82f, 0.5f},
                                   .ambientColor = {0.08f, 0.17f, 0.19f},
                                   .caustics = 0.5f,
                                   .lightShafts = 0.9f,
                                   .lightDepth = 28},
            .sand = {.seed = 4,
                     .duneHeight = 0.25f,
                     .rippleHeight = 0.02f,
                     .color = {0.6f, 0.56f, 0.46f},
                     .troughColor = {0.45f, 0.42f, 0.35f},
                     .patchColor = {0.3f, 0.34f, 0.27f},
                     .patchCover = 0.25f},
            .materials = SceneryMaterials::Make(),
            .hidden = {Decoration::Deco3},
            // Down among the colonnades and the school, with room for grown giants to pass above and below each
            // other.
            .farBox = RUINS_FAR_BOX,
            .dress = DressRuins};
}

AreaPlan DeepPlan() {
    return {.key = "deep",
            .surfaceY = 46,
            // Little of the sun gets this far down: the floor is dark but where life lights it, and the spires
            // stand dark against the violet above.
            .water = WaterMaterial{.shallowColor = {0.17f, 0.12f, 0.42f},
                                   .deepColor = {0.008f, 0.004f, 0.025f},
                                   .absorption = {0.1f, 0.05f, 0.018f},
                                   .fogDensity = 0.005f,
                                   .sunDirection = glm::normalize(Vec3(0.3f, -1, 0.15f)),
                                   .sunColor = {0.4f, 0.34f, 0.62f},
                                   .ambientColor = {0.06f, 0.05f, 0.16f},
                                   .caustics = 0.15f,
                                   .lightShafts = 0.35f,
                                   .lightDepth = 22},
            .sand = {.seed = 5,
                     .duneHeight = 0.7f,
                     .color = {0.16f, 0.15f, 0.2f},
                     .troughColor = {0.11f, 0.1f, 0.15f},
                     .lights = DeepCarpetLights()},
            .materials = SceneryMaterials::Make(Vec3(1), {0.004f, 0.008f, 0.03f}),
            .hidden = {Decoration::Deco3},
            .farBox = DEEP_FAR_BOX,
            .dress = DressDeep};
}

AreaPlan OpenWaterPlan() {
    return {.key = "open water",
            .surfaceY = 30,
            .water = WaterMaterial{.shallowColor = {0.2f, 0.6f, 0.92f},
                                   .deepColor = {0.008f, 0.05f, 0.18f},
                                   .absorption = {0.1f, 0.025f, 0.012f},
                                   .fogDensity = 0.008f,
                                   .sunColor = {1.1f, 1.05f, 0.95f},
                                   .ambientColor = {0.12f, 0.3f, 0.45f},
                                   .caustics = 0.6f,
                                   .lightShafts = 1,
                                   .lightDepth = 40},
            .sand = {.seed = 6,
                     .baseHeight = -24,
                     .duneHeight = 1.5f,
                     .duneLength = 25,
                     .rippleHeight = 0,
                     .color = {0.5f, 0.55f, 0.55f},
                     .troughColor = {0.4f, 0.45f, 0.48f}},
            .materials = SceneryMaterials::Make(),
            .hidden = {Decoration::Deco1, Decoration::Deco2, Decoration::Deco3},
            .dress = DressOpenWater};
}

AreaPlan Plan(std::string_view name) {
    if (name == "0")
        return LagoonPlan();
    if (name == "1")
        return KelpPlan();
    if (name == "2")
        return WreckPlan();
    if (name == "3")
        return RuinsPlan();
    if (name == "4")
        return DeepPlan();
    if (name == "tutorial")
        return OpenWaterPlan();
    throw std::invalid_argument(fmt::format("no area template \"{}\"", name));
}

SharkPath& AddPath(Object& root, std::string name, Volume box, std::vector<SharkType> species, float surfaceY) {
    float largest = 0;
    for (const SharkType type : species)
        largest = std::max(largest, AdultLength(type));
    box.max.y = std::min(box.max.y, surfaceY - largest * 0.5f - SURFACE_MARGIN);
    box.min.y = std::min(box.min.y, box.max.y - 2);
    Object& object = root.AddChild(std::move(name));
    const Vec3 centre = (box.min + box.max) * 0.5f;
    object.Transform().SetLocalPosition(centre);
    return object.Add<SharkPath>(SharkPath::Wiring{
        .explicitSharkTypes = std::move(species), .minPos = box.min - centre, .maxPos = box.max - centre});
}

} // namespace

float AdultLength(SharkType type) {
    switch (type) {
    case SharkType::BlueShark:
        return 3;
    case SharkType::HammerHeadShark:
        return 4;
    case SharkType::TigerShark:
        return 4.5f;
    case SharkType::SawShark:
        return 1.5f;
    case SharkType::GreatWhiteShark:
        return 5.5f;
    case SharkType::WhaleShark:
        return 12;
    case SharkType::BullShark:
        return 3;
    case SharkType::Megalodon:
        return 16;
    case SharkType::None:
        break;
    }
    return 0;
}

void BuildArea(Object& root, std::string_view name) {
    AreaPlan plan = Plan(name);
    Object& scenery = root.AddChild("scenery");
    Scenery set(scenery, plan.materials);
    set.Floor(plan.key, plan.sand, FLOOR_RADIUS);
    plan.dress(set, plan.sand);

    Object& camera = root.AddChild("defaultCamera");
    camera.Transform().SetLocalPosition(CAMERA_POSITION);
    camera.Transform().SetLocalRotation(AxisAngle({1, 0, 0}, CAMERA_PITCH));

    std::vector<SharkPath*> paths = {
        &AddPath(root, "nearPath", plan.nearBox, NEAR_SPECIES, plan.surfaceY),
        &AddPath(root, "middlePath", plan.middleBox, MIDDLE_SPECIES, plan.surfaceY),
        &AddPath(root, "farPath", plan.farBox, FAR_SPECIES, plan.surfaceY),
    };
    root.Add<AreaSetting>(AreaSetting::Wiring{.defaultCameraTransform = camera.Transform(),
                                              .waterSurfacePositionY = plan.surfaceY,
                                              .waterMaterial = std::make_shared<const WaterMaterial>(plan.water),
                                              .sharkPaths = std::move(paths),
                                              .hiddenDecorations = std::move(plan.hidden)});
}

void PrepareArea(std::string_view name) {
    if (std::ranges::find(AREA_TEMPLATES, name) == AREA_TEMPLATES.end())
        return;
    const AreaPlan plan = Plan(name);
    Scenery::PrepareFloor(plan.key, plan.sand, FLOOR_RADIUS);
}

void RegisterAreas() {
    for (const std::string_view name : AREA_TEMPLATES)
        Template::Register(fmt::format("{}{}", ResourcePath::AREA_SETTING_ROOT, name),
                           [name](Object& root) { BuildArea(root, name); });
}

} // namespace Vantor
