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

/// The room a box's top leaves under the surface beyond half the largest body, in metres.
constexpr float SURFACE_MARGIN = 1.5f;

struct Volume {
    Vec3 min, max;
};

/// What differs between areas.
struct AreaPlan {
    std::string key;
    float surfaceY;
    WaterMaterial water;
    SandField sand;
    SceneryMaterials materials;
    std::vector<Decoration> hidden;
    /// Near, middle and far boxes, in world space; tops above the surface's limit are lowered.
    Volume nearBox{{-3, 3, 7}, {3, 8, 15}};
    Volume middleBox{{-7, 3, 14}, {7, 11, 30}};
    Volume farBox{{-12, 5, 30}, {12, 15, 55}};
    void (*dress)(Scenery&, const SandField&);
};

/// Whether a point of the floor lies in the lane ahead of the camera where the sharks swim.
bool InLane(Vec2 at, float margin = 0) {
    return at.y > 2 && at.y < 62 && std::abs(at.x) < 3.5f + at.y * 0.28f + margin;
}

/// A point at a random angle and distance around the camera, outside the lane.
Vec2 AroundOutsideLane(Scatter& scatter, float nearest, float farthest, float margin = 0) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        const float angle = scatter.Range(0, TAU);
        const float distance = glm::mix(nearest, farthest, std::sqrt(scatter.Range(0, 1)));
        const Vec2 at{std::sin(angle) * distance, std::cos(angle) * distance};
        if (!InLane(at, margin))
            return at;
    }
    return {-farthest, 0};
}

Object& PlaceCoral(Scenery& scenery, const SandField& field, Vec2 at, float size, std::uint32_t variant,
                   const CoralOptions& look, bool solid = true) {
    CoralOptions options = look;
    options.seed = variant;
    const std::string key = fmt::format("coral {} {:.2f}", variant, look.palette[0].r + look.palette[1].g);
    Object& coral = scenery.Place(fmt::format("coral {}", scenery.Parent().Children().size()),
                                  CachedLods(key, {{2, 0.12f}, {1, 0.04f}, {0, 0.006f}},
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
                         CachedLods(key, {{0, 0.1f}, {1, 0.03f}},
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
                         CachedLods(key, {{0, 0.25f}, {1, 0.02f}},
                                    [&](int detail) {
                                        KelpOptions level = options;
                                        level.blades = detail == 0 ? 16 : 6;
                                        return Kelp(level);
                                    }),
                         scenery.Materials().foliage, Scenery::OnFloor(field, at, 0.1f), Yaw(Hash01(variant, 7) * 360),
                         Vec3(1, height / 18, 1), 0.5f + height * 0.03f);
}

Object& PlaceColumn(Scenery& scenery, const SandField& field, Vec2 at, const ColumnOptions& look,
                    Quat rotation = {1, 0, 0, 0}, float sink = 0.1f) {
    const std::string key = fmt::format("column {} {:.1f} {}", look.seed, look.height, look.broken);
    Object& column = scenery.Place(fmt::format("column {}", scenery.Parent().Children().size()),
                                   CachedLods(key, {{16, 0.2f}, {0, 0}},
                                              [&](int flutes) {
                                                  ColumnOptions level = look;
                                                  level.flutes = flutes;
                                                  level.rings = flutes > 0 ? look.rings : 2;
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

// The lagoon: white sand, coral heads and sea grass in bright turquoise water.
void DressLagoon(Scenery& scenery, const SandField& field) {
    const CoralOptions reef{.palette = {{0.85f, 0.38f, 0.42f}, {0.95f, 0.62f, 0.28f}, {0.6f, 0.4f, 0.75f}}};
    const CoralOptions pale{.palette = {{0.9f, 0.8f, 0.55f}, {0.75f, 0.45f, 0.6f}, {0.5f, 0.7f, 0.65f}}};
    const GrassOptions grass{.count = 110,
                             .minHeight = 0.3f,
                             .maxHeight = 0.8f,
                             .rootColor = {0.12f, 0.25f, 0.07f},
                             .tipColor = {0.45f, 0.62f, 0.2f}};
    Scatter scatter(11);
    // Framing the lower corners of the view.
    PlaceCoral(scenery, field, {-3.2f, 5}, 1.1f, 1, reef);
    PlaceCoral(scenery, field, {3.6f, 7}, 0.9f, 2, pale);
    PlaceGrass(scenery, field, {-5.5f, 9}, 3, 1, grass);
    PlaceGrass(scenery, field, {5, 12}, 2.5f, 2, grass);
    // Low grass may grow in the lane: sharks pass over it.
    PlaceGrass(scenery, field, {1, 18}, 3.5f, 3, grass);
    PlaceGrass(scenery, field, {-3, 32}, 4, 4, grass);
    // Heads all around, and meadows between them.
    for (int i = 0; i < 34; ++i) {
        const Vec2 at = AroundOutsideLane(scatter, 6, 48, 1);
        PlaceCoral(scenery, field, at, scatter.Range(0.7f, 1.6f), 3 + static_cast<std::uint32_t>(i % 6),
                   i % 3 == 0 ? pale : reef);
    }
    for (int i = 0; i < 14; ++i)
        PlaceGrass(scenery, field, AroundOutsideLane(scatter, 5, 45), scatter.Range(2.5f, 4.5f),
                   5 + static_cast<std::uint32_t>(i % 4), grass);
    // Bommies: rock mounds crowned with coral, the middle and far silhouettes.
    for (int i = 0; i < 12; ++i) {
        const Vec2 at = AroundOutsideLane(scatter, 26, 85, 6);
        const float size = scatter.Range(5, 11);
        scenery.Boulder(field, at, size, 20 + static_cast<std::uint32_t>(i % 5),
                        {.roughness = 0.4f,
                         .stretch = {1.4f, 0.7f, 1.2f},
                         .color = {0.55f, 0.5f, 0.45f},
                         .topColor = {0.7f, 0.6f, 0.5f}},
                        scatter.Range(0, 360));
        for (int k = 0; k < 3; ++k) {
            const Vec2 on = at + Vec2(scatter.Range(-0.3f, 0.3f), scatter.Range(-0.3f, 0.3f)) * size;
            Object& crown = PlaceCoral(scenery, field, on, size * 0.3f, 3 + static_cast<std::uint32_t>(k), reef, false);
            Vec3 p = crown.Transform().LocalPosition();
            p.y += size * 0.28f;
            crown.Transform().SetLocalPosition(p);
        }
    }
    for (int i = 0; i < 10; ++i)
        scenery.Boulder(field, AroundOutsideLane(scatter, 6, 40), scatter.Range(0.6f, 1.6f),
                        40 + static_cast<std::uint32_t>(i % 4),
                        {.color = {0.6f, 0.56f, 0.5f}, .topColor = {0.75f, 0.7f, 0.6f}}, scatter.Range(0, 360));
}

// The kelp forest: tall golden stalks that sway in green light, over cobbles.
void DressKelp(Scenery& scenery, const SandField& field) {
    const KelpOptions kelp{};
    Scatter scatter(21);
    // Stalks close by on both sides frame the view; the lane stays open.
    const Vec2 framing[] = {{-5.5f, 5}, {6, 8}, {-8, 13}, {9, 17}, {-10, 24}, {12, 30}, {-7, -3}, {5, -6}};
    std::uint32_t variant = 0;
    for (const Vec2 at : framing)
        PlaceKelp(scenery, field, at, scatter.Range(17, 24), variant++, kelp);
    for (int i = 0; i < 62; ++i) {
        const Vec2 at = AroundOutsideLane(scatter, 8, 80, 2);
        PlaceKelp(scenery, field, at, scatter.Range(14, 26), variant++, kelp);
    }
    for (int i = 0; i < 26; ++i)
        scenery.Boulder(field, AroundOutsideLane(scatter, 4, 60), scatter.Range(0.8f, 3.5f),
                        50 + static_cast<std::uint32_t>(i % 6),
                        {.roughness = 0.4f, .color = {0.28f, 0.26f, 0.2f}, .topColor = {0.35f, 0.36f, 0.2f}},
                        scatter.Range(0, 360));
    const GrassOptions grass{.count = 80,
                             .minHeight = 0.2f,
                             .maxHeight = 0.5f,
                             .width = 0.07f,
                             .rootColor = {0.2f, 0.14f, 0.05f},
                             .tipColor = {0.5f, 0.4f, 0.12f}};
    for (int i = 0; i < 10; ++i)
        PlaceGrass(scenery, field, AroundOutsideLane(scatter, 4, 40), scatter.Range(2, 3.5f),
                   20 + static_cast<std::uint32_t>(i % 3), grass);
    for (int i = 0; i < 8; ++i)
        scenery.Boulder(
            field, AroundOutsideLane(scatter, 50, 95, 8), scatter.Range(8, 16), 60 + static_cast<std::uint32_t>(i % 4),
            {.roughness = 0.45f, .stretch = {1.5f, 0.8f, 1.2f}, .color = {0.22f, 0.22f, 0.16f}}, scatter.Range(0, 360));
}

// The wreck: a broken hull and its mast in deep blue.
void DressWreck(Scenery& scenery, const SandField& field) {
    const Vec3 wood{0.19f, 0.13f, 0.08f};
    const HullOptions stern{.seed = 3};
    Object& hull = scenery.Place("hull", CachedLods("hull stern", {{0, 0}}, [&](int) { return Hull(stern); }),
                                 scenery.Materials().wood, Scenery::OnFloor(field, {-17, 30}, 1.4f),
                                 Yaw(-62) * AxisAngle({1, 0, 0}, 14));
    const float endX = stern.length * stern.breakAt;
    Scenery::ObstacleBox(hull, {endX * 0.5f, stern.depth * 0.5f, 0}, {endX, stern.depth + 1, stern.beam});
    Object& mast = scenery.Place("mast", CachedLods("mast standing", {{0, 0}}, [&](int) { return Mast(3, 13, wood); }),
                                 scenery.Materials().wood, Vec3(0),
                                 Yaw(-62) * AxisAngle({1, 0, 0}, 14) * AxisAngle({0, 0, 1}, -18));
    mast.Transform().SetLocalPosition(hull.Transform().LocalPosition() +
                                      Yaw(-62) * AxisAngle({1, 0, 0}, 14) * Vec3(endX * 0.55f, 1, 0));
    Scenery::ObstacleBox(mast, {0, 6.5f, 0}, {0.8f, 13, 0.8f});

    // The bow, further off, lying on its side, its broken end toward the stern.
    const HullOptions bow{.seed = 8, .length = 20, .breakAt = 0.5f, .beam = 6, .depth = 4};
    Object& fore =
        scenery.Place("bow", CachedLods("hull bow", {{0, 0}}, [&](int) { return Hull(bow); }), scenery.Materials().wood,
                      Scenery::OnFloor(field, {22, 62}, 1.2f), Yaw(150) * AxisAngle({1, 0, 0}, -35));
    Scenery::ObstacleBox(fore, {bow.length * bow.breakAt * 0.5f, bow.depth * 0.5f, 0},
                         {bow.length * bow.breakAt, bow.depth + 1, bow.beam});
    // A fallen mast across the floor, and another behind the camera.
    scenery.Place("fallen mast", CachedLods("mast fallen", {{0, 0}}, [&](int) { return Mast(5, 11, wood); }),
                  scenery.Materials().wood, Scenery::OnFloor(field, {8, 22}, -0.25f),
                  Yaw(30) * AxisAngle({0, 0, 1}, 86));
    scenery.Place("old mast", CachedLods("mast old", {{0, 0}}, [&](int) { return Mast(9, 9, wood * 0.8f); }),
                  scenery.Materials().wood, Scenery::OnFloor(field, {-6, -14}, 0.5f),
                  Yaw(-20) * AxisAngle({1, 0, 0}, 24));

    Scatter scatter(31);
    // Planks and crates spilled from the hold.
    for (int i = 0; i < 16; ++i) {
        const Vec2 at = Vec2(-12, 26) + Vec2(scatter.Range(-9, 12), scatter.Range(-7, 9));
        const bool crate = i % 4 == 0;
        const Vec3 size = crate ? Vec3(1.1f) : Vec3(scatter.Range(2, 4), 0.12f, 0.3f);
        scenery.Place(fmt::format("plank {}", i),
                      CachedLods(fmt::format("plank {}", crate), {{0, 0.01f}},
                                 [&](int) {
                                     return Box(size, {wood * 1.1f, 1});
                                 }),
                      scenery.Materials().wood, Scenery::OnFloor(field, at, crate ? 0.3f : -0.05f),
                      Yaw(scatter.Range(0, 360)) * AxisAngle({1, 0, 0}, scatter.Range(-8, 8)));
    }
    const RockOptions rock{.roughness = 0.4f, .color = {0.2f, 0.21f, 0.24f}, .topColor = {0.28f, 0.3f, 0.3f}};
    for (int i = 0; i < 22; ++i)
        scenery.Boulder(field, AroundOutsideLane(scatter, 5, 55, 1), scatter.Range(0.8f, 3.2f),
                        70 + static_cast<std::uint32_t>(i % 6), rock, scatter.Range(0, 360));
    for (int i = 0; i < 10; ++i)
        scenery.Boulder(
            field, AroundOutsideLane(scatter, 40, 95, 8), scatter.Range(9, 20), 80 + static_cast<std::uint32_t>(i % 4),
            {.roughness = 0.5f, .stretch = {1.6f, 0.7f, 1.2f}, .color = {0.16f, 0.17f, 0.2f}}, scatter.Range(0, 360));
    const CoralOptions sparse{.palette = {{0.5f, 0.4f, 0.45f}, {0.55f, 0.5f, 0.35f}, {0.35f, 0.4f, 0.5f}}};
    for (int i = 0; i < 12; ++i)
        PlaceCoral(scenery, field, AroundOutsideLane(scatter, 6, 40), scatter.Range(0.5f, 1),
                   90 + static_cast<std::uint32_t>(i % 3), sparse);
    AddBubbles(scenery, hull.Transform().LocalPosition() + Vec3(-3, 2.5f, 6));
}

// The ruins: columns and arches of a drowned city in teal dusk.
void DressRuins(Scenery& scenery, const SandField& field) {
    Scatter scatter(41);
    // A colonnade down the left of the lane, some standing, some broken.
    for (int i = 0; i < 7; ++i) {
        const bool broken = i % 3 == 1;
        PlaceColumn(scenery, field, {-11.5f + scatter.Range(-0.3f, 0.3f), 10 + 7.5f * static_cast<float>(i)},
                    {.seed = 100 + static_cast<std::uint32_t>(i % 3),
                     .height = broken ? scatter.Range(3, 6) : 9,
                     .broken = broken});
    }
    // Arches down the right, one half fallen.
    PlaceArch(scenery, field, {13.5f, 22}, 90, {.seed = 1, .span = 6, .pierHeight = 5});
    PlaceArch(scenery, field, {14, 36}, 90, {.seed = 2, .span = 6, .pierHeight = 5, .missing = 4});
    PlaceColumn(scenery, field, {13, 48}, {.seed = 104, .height = 9});
    PlaceColumn(scenery, field, {12, 10}, {.seed = 105, .height = 4.5f, .broken = true});
    // A temple front far ahead, its steps and its row of columns.
    {
        const Vec2 base{2, 78};
        for (int step = 0; step < 3; ++step) {
            const Vec3 size{30 - 2.5f * static_cast<float>(step), 0.7f, 12 - 2.0f * static_cast<float>(step)};
            Object& stair = scenery.Place(fmt::format("step {}", step),
                                          CachedLods(fmt::format("temple step {}", step), {{0, 0}},
                                                     [&](int) {
                                                         return Box(size, {0.55f, 0.55f, 0.5f, 1});
                                                     }),
                                          scenery.Materials().stone,
                                          Scenery::OnFloor(field, base, 0.2f - 0.7f * static_cast<float>(step)));
            Scenery::ObstacleBox(stair, Vec3(0), size);
        }
        for (int i = 0; i < 6; ++i) {
            const bool broken = i == 4;
            Object& column = PlaceColumn(scenery, field, base + Vec2(-11 + 4.4f * static_cast<float>(i), 0),
                                         {.seed = 110 + static_cast<std::uint32_t>(i % 2),
                                          .height = broken ? 6.0f : 11.0f,
                                          .radius = 0.7f,
                                          .broken = broken});
            Vec3 p = column.Transform().LocalPosition();
            p.y += 2.1f;
            column.Transform().SetLocalPosition(p);
        }
        Object& lintel = scenery.Place("lintel",
                                       CachedLods("temple lintel", {{0, 0}},
                                                  [&](int) {
                                                      return Box({17, 1.6f, 2.4f}, {0.6f, 0.58f, 0.52f, 1});
                                                  }),
                                       scenery.Materials().stone, Scenery::OnFloor(field, base + Vec2(-4.5f, 0), -14),
                                       AxisAngle({0, 0, 1}, -3));
        Scenery::ObstacleBox(lintel, Vec3(0), {17, 1.6f, 2.4f});
    }
    // Behind the camera: a gateway, fallen drums and more broken columns.
    PlaceArch(scenery, field, {-2, -20}, 8, {.seed = 3, .span = 8, .pierHeight = 6, .depth = 1.6f});
    for (int i = 0; i < 9; ++i) {
        const Vec2 at = AroundOutsideLane(scatter, 12, 60, 3);
        PlaceColumn(
            scenery, field, at,
            {.seed = 120 + static_cast<std::uint32_t>(i % 4), .height = scatter.Range(3, 9), .broken = i % 2 == 0});
    }
    // A column lying where it fell.
    PlaceColumn(scenery, field, {-6, 44}, {.seed = 130, .height = 9}, Yaw(70) * AxisAngle({0, 0, 1}, 88), -0.55f);
    for (int i = 0; i < 12; ++i) {
        const Vec2 at = AroundOutsideLane(scatter, 6, 55);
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
    const GrassOptions weed{.count = 70,
                            .minHeight = 0.25f,
                            .maxHeight = 0.7f,
                            .rootColor = {0.08f, 0.18f, 0.14f},
                            .tipColor = {0.3f, 0.5f, 0.4f}};
    for (int i = 0; i < 12; ++i)
        PlaceGrass(scenery, field, AroundOutsideLane(scatter, 4, 45), scatter.Range(2, 3.5f),
                   30 + static_cast<std::uint32_t>(i % 3), weed);
    for (int i = 0; i < 8; ++i)
        PlaceColumn(scenery, field, AroundOutsideLane(scatter, 65, 100, 10),
                    {.seed = 150 + static_cast<std::uint32_t>(i % 3),
                     .height = scatter.Range(8, 14),
                     .radius = 0.8f,
                     .broken = i % 2 == 1});
}

// The deep: dim violet water among rock spires, lit by glowing life.
void DressDeep(Scenery& scenery, const SandField& field) {
    Scatter scatter(51);
    const SpireOptions spire{.color = {0.16f, 0.15f, 0.2f}, .topColor = {0.26f, 0.24f, 0.3f}};
    const GlowOptions glow{};
    const GlowOptions warm{.color = {1.0f, 0.45f, 0.7f}, .otherColor = {0.4f, 0.8f, 1.0f}};
    // Spires close on both sides of the lane, then a forest of them all around.
    const Vec3 close[] = {{-11, 12, 34}, {12, 20, 40}, {-17, 34, 46}, {19, 40, 30}, {-4, -14, 30}, {9, -22, 42}};
    std::uint32_t seed = 1;
    for (const Vec3 c : close) {
        SpireOptions look = spire;
        look.seed = seed++;
        look.height = c.z;
        look.baseRadius = c.z / 7;
        scenery.Pinnacle(field, {c.x, c.y}, look, scatter.Range(0, 360));
    }
    for (int i = 0; i < 16; ++i) {
        SpireOptions look = spire;
        look.seed = seed++;
        look.height = scatter.Range(25, 60);
        look.baseRadius = look.height / scatter.Range(5, 8);
        scenery.Pinnacle(field, AroundOutsideLane(scatter, 28, 100, 8), look, scatter.Range(0, 360));
    }
    const RockOptions rock{.roughness = 0.45f, .color = {0.14f, 0.13f, 0.17f}, .topColor = {0.2f, 0.19f, 0.24f}};
    for (int i = 0; i < 24; ++i) {
        const Vec2 at = AroundOutsideLane(scatter, 4, 50);
        scenery.Boulder(field, at, scatter.Range(0.8f, 3), 90 + static_cast<std::uint32_t>(i % 6), rock,
                        scatter.Range(0, 360));
        if (i % 2 == 0) {
            const std::uint32_t variant = static_cast<std::uint32_t>(i % 4);
            GlowOptions look = i % 4 == 0 ? warm : glow;
            look.seed = variant;
            scenery.Place(fmt::format("polyps {}", i),
                          CachedLods(fmt::format("polyps {} {}", variant, i % 4 == 0), {{0, 0.01f}},
                                     [&](int) { return GlowPolyps(look); }),
                          scenery.Materials().glow, Scenery::OnFloor(field, at + Vec2(1.2f, 0.4f), 0.05f),
                          Yaw(scatter.Range(0, 360)), Vec3(scatter.Range(1, 1.8f)));
        }
    }
    // Glowing carpets in the lane's edges, which the sharks pass over.
    for (int i = 0; i < 8; ++i) {
        const Vec2 at{scatter.Range(-8, 8), scatter.Range(6, 40)};
        GlowOptions look = i % 3 == 0 ? warm : glow;
        look.seed = 10 + static_cast<std::uint32_t>(i % 3);
        look.count = 24;
        look.radius = 1.5f;
        scenery.Place(
            fmt::format("carpet {}", i),
            CachedLods(fmt::format("carpet {}", look.seed), {{0, 0.01f}}, [&](int) { return GlowPolyps(look); }),
            scenery.Materials().glow, Scenery::OnFloor(field, at, 0.05f), Yaw(scatter.Range(0, 360)));
    }
    // Jellies drifting at every height around the tank.
    const Vec3 jellyColors[] = {{0.5f, 0.35f, 1.0f}, {0.3f, 0.8f, 1.0f}, {1.0f, 0.4f, 0.75f}};
    for (int i = 0; i < 14; ++i) {
        const Vec2 at = AroundOutsideLane(scatter, 6, 45, -2);
        const std::uint32_t variant = static_cast<std::uint32_t>(i % 3);
        scenery.Place(fmt::format("jelly {}", i),
                      CachedLods(fmt::format("jelly {}", variant), {{0, 0.006f}},
                                 [&](int) { return Jelly(variant, 0.7f, jellyColors[variant]); }),
                      scenery.Materials().glow, Vec3(at.x, scatter.Range(4, 22), at.y),
                      Yaw(scatter.Range(0, 360)) * AxisAngle({1, 0, 0}, scatter.Range(-15, 15)),
                      Vec3(scatter.Range(0.7f, 1.6f)));
    }
}

// Open blue water over a floor far below, for the tutorial's first look at the sharks.
void DressOpenWater(Scenery& scenery, const SandField& field) {
    Scatter scatter(61);
    for (int i = 0; i < 14; ++i)
        scenery.Boulder(field, AroundOutsideLane(scatter, 20, 110, 4), scatter.Range(6, 18),
                        100 + static_cast<std::uint32_t>(i % 5),
                        {.roughness = 0.45f, .stretch = {1.5f, 0.7f, 1.2f}, .color = {0.3f, 0.32f, 0.34f}},
                        scatter.Range(0, 360));
}

AreaPlan Plan(std::string_view name) {
    const auto water = [](WaterMaterial m) { return m; };
    if (name == "0")
        return {.key = "lagoon",
                .surfaceY = 26,
                .water = water({.shallowColor = {0.3f, 0.85f, 0.88f},
                                .deepColor = {0.02f, 0.24f, 0.34f},
                                .absorption = {0.07f, 0.018f, 0.012f},
                                .fogDensity = 0.008f,
                                .sunDirection = glm::normalize(Vec3(0.25f, -1, 0.35f)),
                                .sunColor = {1.25f, 1.15f, 1.0f},
                                .ambientColor = {0.22f, 0.42f, 0.46f},
                                .caustics = 1,
                                .lightShafts = 0.8f,
                                .lightDepth = 40}),
                .sand = {.seed = 1, .color = {0.66f, 0.6f, 0.48f}, .troughColor = {0.5f, 0.46f, 0.37f}},
                .materials = SceneryMaterials::Make(),
                .hidden = {},
                .dress = DressLagoon};
    if (name == "1")
        return {.key = "kelp",
                .surfaceY = 30,
                .water = water({.shallowColor = {0.42f, 0.62f, 0.3f},
                                .deepColor = {0.02f, 0.1f, 0.06f},
                                .absorption = {0.09f, 0.022f, 0.045f},
                                .fogDensity = 0.01f,
                                .sunDirection = glm::normalize(Vec3(-0.3f, -1, 0.25f)),
                                .sunColor = {1.15f, 1.0f, 0.65f},
                                .ambientColor = {0.17f, 0.26f, 0.14f},
                                .caustics = 0.8f,
                                .lightShafts = 1,
                                .lightDepth = 36}),
                .sand = {.seed = 2,
                         .duneHeight = 0.5f,
                         .rippleHeight = 0.025f,
                         .color = {0.5f, 0.45f, 0.32f},
                         .troughColor = {0.38f, 0.34f, 0.24f}},
                .materials = SceneryMaterials::Make(),
                .hidden = {Decoration::Deco3},
                .dress = DressKelp};
    if (name == "2")
        return {.key = "wreck",
                .surfaceY = 34,
                .water = water({.shallowColor = {0.12f, 0.36f, 0.7f},
                                .deepColor = {0.004f, 0.025f, 0.1f},
                                .absorption = {0.15f, 0.035f, 0.016f},
                                .fogDensity = 0.01f,
                                .sunDirection = glm::normalize(Vec3(0.15f, -1, -0.2f)),
                                .sunColor = {0.85f, 0.9f, 1.0f},
                                .ambientColor = {0.06f, 0.12f, 0.24f},
                                .caustics = 0.55f,
                                .lightShafts = 0.8f,
                                .lightDepth = 32}),
                .sand = {.seed = 3,
                         .duneHeight = 1.1f,
                         .duneLength = 18,
                         .color = {0.45f, 0.46f, 0.45f},
                         .troughColor = {0.33f, 0.34f, 0.34f}},
                .materials = SceneryMaterials::Make(),
                .hidden = {Decoration::Deco3},
                .dress = DressWreck};
    if (name == "3")
        return {
            .key = "ruins",
            .surfaceY = 32,
            .water = water({.shallowColor = {0.24f, 0.55f, 0.55f},
                            .deepColor = {0.01f, 0.06f, 0.08f},
                            .absorption = {0.12f, 0.026f, 0.028f},
                            .fogDensity = 0.01f,
                            .sunDirection = glm::normalize(Vec3(0.65f, -0.7f, 0.3f)),
                            .sunColor = {1.05f, 0.72f, 0.5f},
                            .ambientColor = {0.08f, 0.17f, 0.19f},
                            .caustics = 0.5f,
                            .lightShafts = 0.9f,
                            .lightDepth = 28}),
            .sand = {.seed = 4, .duneHeight = 0.6f, .color = {0.55f, 0.55f, 0.5f}, .troughColor = {0.42f, 0.43f, 0.4f}},
            .materials = SceneryMaterials::Make(),
            .hidden = {Decoration::Deco3},
            .dress = DressRuins};
    if (name == "4")
        return {.key = "deep",
                .surfaceY = 46,
                .water = water({.shallowColor = {0.2f, 0.13f, 0.38f},
                                .deepColor = {0.008f, 0.004f, 0.025f},
                                .absorption = {0.18f, 0.08f, 0.03f},
                                .fogDensity = 0.012f,
                                .sunDirection = glm::normalize(Vec3(0.1f, -1, 0.1f)),
                                .sunColor = {0.45f, 0.42f, 0.7f},
                                .ambientColor = {0.05f, 0.04f, 0.1f},
                                .caustics = 0.15f,
                                .lightShafts = 0.35f,
                                .lightDepth = 22}),
                .sand = {.seed = 5,
                         .duneHeight = 0.7f,
                         .color = {0.26f, 0.23f, 0.3f},
                         .troughColor = {0.18f, 0.16f, 0.22f}},
                .materials = SceneryMaterials::Make(),
                .hidden = {Decoration::Deco3},
                .farBox = {{-12, 5, 30}, {12, 18, 58}},
                .dress = DressDeep};
    if (name == "tutorial")
        return {.key = "open water",
                .surfaceY = 30,
                .water = water({.shallowColor = {0.2f, 0.6f, 0.92f},
                                .deepColor = {0.008f, 0.05f, 0.18f},
                                .absorption = {0.1f, 0.025f, 0.012f},
                                .fogDensity = 0.008f,
                                .sunColor = {1.1f, 1.05f, 0.95f},
                                .ambientColor = {0.12f, 0.3f, 0.45f},
                                .caustics = 0.6f,
                                .lightShafts = 1,
                                .lightDepth = 40}),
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
    set.Floor(plan.key, plan.sand, 150);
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

void RegisterAreas() {
    for (const std::string_view name : AREA_TEMPLATES)
        Template::Register(fmt::format("{}{}", ResourcePath::AREA_SETTING_ROOT, name),
                           [name](Object& root) { BuildArea(root, name); });
}

} // namespace Vantor
