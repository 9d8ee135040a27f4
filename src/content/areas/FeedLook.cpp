#include "content/areas/FeedLook.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace Vantor {
namespace {

using namespace Engine;

constexpr float PI = glm::pi<float>();

/// The body's half-depth at `s` body lengths behind the snout, as a fraction of the deepest: full about a third back,
/// narrowing to a slim stalk before the tail.
float Profile(float s) {
    if (s <= 0.35f)
        return std::sqrt(std::sin(s / 0.35f * PI * 0.5f));
    const float t = std::min((s - 0.35f) / 0.53f, 1.0f);
    return glm::mix(1.0f, 0.12f, t * t * (3 - 2 * t));
}

/// The share of the screen's height under which a fish is drawn with its distant mesh: a few pixels of it.
constexpr float FISH_DETAIL_FROM = 0.03f;

float Wave(float s) {
    return std::clamp(s * s * 1.2f, 0.0f, 1.0f);
}

// A school is fifty of them, each a few pixels long: rings where the outline bends, and few sides. From afar a fish is
// a fleck, which five rings of four sides draw as well. Each ring is at its distance behind the snout in body lengths.
constexpr float NEAR_RINGS[] = {0.02f, 0.07f, 0.14f, 0.24f, 0.36f, 0.48f, 0.6f, 0.72f, 0.82f, 0.88f};
constexpr float FAR_RINGS[] = {0.04f, 0.2f, 0.45f, 0.7f, 0.88f};

/// The rings that a fish's body is lofted through.
struct BodyRings {
    explicit BodyRings(bool distant)
        : at(distant ? std::span<const float>(FAR_RINGS) : std::span<const float>(NEAR_RINGS)), sides(distant ? 4 : 8),
          girth(distant ? 1.25f : 1), turn(distant ? 0.5f : 0) {}

    std::span<const float> at;
    int sides;
    // Four sides make a box, turned (in sides) so that its upper corners take the back's colour and its lower the
    // belly's, and fattened to cover what the rounder body would.
    float girth;
    float turn;
};

/// The body's colour at `s` body lengths behind the snout and `around` from 0 on the back to 1 on the belly.
Color BodyColor(const FishShape& shape, bool distant, float s, float around) {
    const float belly = std::clamp((around - 0.35f) / 0.3f, 0.0f, 1.0f);
    Vec3 color = glm::mix(shape.backColor, shape.bellyColor, belly * belly * (3 - 2 * belly));
    const float band = std::max(0.0f, 1 - std::abs(around - 0.42f) / 0.1f);
    color = glm::mix(color, Vec3(shape.bandColor), band * shape.bandColor.a);
    if (shape.bars > 0 && s > 0.1f && s < 0.8f && around < 0.8f) {
        // The distant mesh's rings are too far apart for bars: it has their mean, since a bar covers about a third of
        // the flank.
        const float bar = std::sin(s * PI * 2 * static_cast<float>(shape.bars) / 0.9f);
        color *= distant ? 0.75f : bar > 0.55f ? 0.25f : 1.0f;
    }
    return Color(color, 1);
}

/// Where along z a point `s` body lengths behind the snout lies.
float FishZ(const FishShape& shape, float s) {
    return shape.length * (1 - s);
}

/// The body's skin through its rings; `fish` must be empty, since its rings' vertices are found from 0.
void AddBody(MeshBuilder& fish, const FishShape& shape, const BodyRings& rings, bool distant) {
    const float length = shape.length;
    for (const float s : rings.at) {
        const float h = shape.depth * 0.5f * Profile(s) * length * rings.girth;
        const float w = shape.width * 0.5f * Profile(s) * length * rings.girth * (s < 0.5f ? 1.0f : 0.85f);
        for (int k = 0; k <= rings.sides; ++k) {
            // From the back (angle 0) down the left flank, under the belly and up the right flank.
            const float angle =
                2 * PI * (static_cast<float>(k % rings.sides) + rings.turn) / static_cast<float>(rings.sides);
            const Vec3 offset{-std::sin(angle) * w, std::cos(angle) * h, 0};
            // The belly is fuller than the back.
            const Vec3 position =
                Vec3(0, offset.y < 0 ? offset.y * 1.1f : offset.y, length * (1 - s)) + Vec3(offset.x, 0, 0);
            fish.Add({.position = position,
                      .normal = glm::normalize(
                          Vec3(-std::sin(angle) / std::max(w, 1e-4f), std::cos(angle) / std::max(h, 1e-4f), 0)),
                      .color = BodyColor(shape, distant, s, 0.5f - 0.5f * std::cos(angle)),
                      .extra = {s, Wave(s), 0, 0}});
        }
    }
    // Around runs from the back over the left (-x) flank; the rings go backward (-z): v × u = -z × -x points up on
    // the back, that is out.
    fish.Grid(0, rings.sides, static_cast<int>(rings.at.size()) - 1);
}

/// The snout, closing the first ring, and the tail stalk's end, closing the last; the rings must be the mesh's first
/// vertices.
void CloseBody(MeshBuilder& fish, const FishShape& shape, const BodyRings& rings) {
    const float length = shape.length;
    const std::uint32_t snout = fish.Add(
        {.position = {0, 0, length}, .normal = {0, 0, 1}, .color = Color(shape.backColor, 1), .extra = {0, 0, 0, 0}});
    for (int k = 0; k < rings.sides; ++k)
        fish.Triangle(snout, static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(k) + 1);
    const auto last = static_cast<std::uint32_t>((rings.at.size() - 1) * (rings.sides + 1));
    const float sEnd = rings.at[rings.at.size() - 1];
    const std::uint32_t end = fish.Add({.position = {0, 0, length * (1 - sEnd)},
                                        .normal = {0, 0, -1},
                                        .color = Color(shape.finColor, 1),
                                        .extra = {sEnd, Wave(sEnd), 0, 0}});
    for (int k = 0; k < rings.sides; ++k)
        fish.Triangle(end, last + static_cast<std::uint32_t>(k) + 1, last + static_cast<std::uint32_t>(k));
}

/// A flat fin: a fan over `points` in a plane, wound to face `normal`. The material shows both sides.
void AddFin(MeshBuilder& fish, const FishShape& shape, std::initializer_list<Vec3> points, Vec3 normal) {
    const auto firstPoint = static_cast<std::uint32_t>(fish.vertices.size());
    for (const Vec3& p : points) {
        const float s = 1 - p.z / shape.length;
        fish.Add({.position = p, .normal = normal, .color = Color(shape.finColor, 1), .extra = {s, Wave(s), 0, 0}});
    }
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 a = fish.vertices[firstPoint].position, b = fish.vertices[firstPoint + i].position,
                   c = fish.vertices[firstPoint + i + 1].position;
        if (glm::dot(glm::cross(b - a, c - a), normal) >= 0)
            fish.Triangle(firstPoint, firstPoint + i, firstPoint + i + 1);
        else
            fish.Triangle(firstPoint, firstPoint + i + 1, firstPoint + i);
    }
}

/// The forked tail, the dorsal and anal fins and the pectorals, each point (across, height, z).
void AddFins(MeshBuilder& fish, const FishShape& shape) {
    const float H = shape.depth * 0.5f * shape.length;
    const auto z = [&](float s) { return FishZ(shape, s); };
    AddFin(fish, shape,
           {{0, 0, z(0.86f)},
            {0, 0.35f * H, z(0.9f)},
            {0, 1.25f * H, z(1.04f)},
            {0, 0.45f * H, z(0.99f)},
            {0, 0, z(0.95f)}},
           {1, 0, 0});
    AddFin(fish, shape,
           {{0, 0, z(0.86f)},
            {0, 0, z(0.95f)},
            {0, -0.45f * H, z(0.99f)},
            {0, -1.25f * H, z(1.04f)},
            {0, -0.35f * H, z(0.9f)}},
           {1, 0, 0});
    AddFin(fish, shape, {{0, 0.9f * H, z(0.3f)}, {0, 1.5f * H, z(0.42f)}, {0, 0.75f * H, z(0.55f)}}, {1, 0, 0});
    AddFin(fish, shape, {{0, -0.8f * H, z(0.55f)}, {0, -1.2f * H, z(0.66f)}, {0, -0.55f * H, z(0.7f)}}, {1, 0, 0});
    // The pectorals are swept back from behind the gills.
    const float W = shape.width * 0.5f * shape.length;
    for (const float side : {1.0f, -1.0f})
        AddFin(fish, shape,
               {{side * W * 0.9f, -0.3f * H, z(0.22f)},
                {side * W * 2.2f, -0.6f * H, z(0.34f)},
                {side * W * 0.9f, -0.45f * H, z(0.32f)}},
               {0, 1, 0});
}

/// Eyes: a dark disc with a pale ring, just proud of the head.
void AddEyes(MeshBuilder& fish, const FishShape& shape) {
    const float H = shape.depth * 0.5f * shape.length;
    const float W = shape.width * 0.5f * shape.length;
    for (const float side : {1.0f, -1.0f}) {
        const float s = 0.09f;
        const Vec3 centre{side * W * Profile(s) * 1.02f, 0.25f * H, FishZ(shape, s)};
        const Vec3 normal{side, 0, 0};
        const float r = 0.055f * shape.length;
        const auto firstPoint = static_cast<std::uint32_t>(fish.vertices.size());
        fish.Add({.position = centre + normal * 0.002f,
                  .normal = normal,
                  .color = {0.01f, 0.01f, 0.015f, 1},
                  .extra = {s, 0, 0, 0}});
        for (int k = 0; k < 6; ++k) {
            const float angle = 2 * PI * static_cast<float>(k) / 6;
            fish.Add({.position = centre + Vec3(0, std::cos(angle) * r, std::sin(angle) * r),
                      .normal = normal,
                      .color = k % 2 ? Color(0.6f, 0.6f, 0.5f, 1) : Color(0.05f, 0.05f, 0.05f, 1),
                      .extra = {s, 0, 0, 0}});
        }
        for (std::uint32_t k = 0; k < 6; ++k) {
            const std::uint32_t a = firstPoint + 1 + k, b = firstPoint + 1 + (k + 1) % 6;
            const Vec3 n = glm::cross(fish.vertices[a].position - centre, fish.vertices[b].position - centre);
            if (glm::dot(n, normal) >= 0)
                fish.Triangle(firstPoint, a, b);
            else
                fish.Triangle(firstPoint, b, a);
        }
    }
}

} // namespace

MeshBuilder FishMesh(const FishShape& shape, bool distant) {
    MeshBuilder fish;
    const BodyRings rings(distant);
    AddBody(fish, shape, rings, distant);
    CloseBody(fish, shape, rings);
    AddFins(fish, shape);
    // Eyes are too small to see from afar.
    if (!distant)
        AddEyes(fish, shape);
    return fish;
}

const FishShape& SardineShape() {
    static const FishShape shape{.length = 0.22f,
                                 .depth = 0.19f,
                                 .width = 0.1f,
                                 .backColor = {0.04f, 0.13f, 0.22f},
                                 .bellyColor = {0.85f, 0.88f, 0.9f},
                                 .bandColor = {0.55f, 0.62f, 0.7f, 0.5f},
                                 .finColor = {0.35f, 0.42f, 0.48f}};
    return shape;
}

const FishShape& FusilierShape() {
    static const FishShape shape{.length = 0.3f,
                                 .depth = 0.26f,
                                 .width = 0.11f,
                                 .backColor = {0.08f, 0.2f, 0.55f},
                                 .bellyColor = {0.8f, 0.7f, 0.72f},
                                 .bandColor = {0.95f, 0.75f, 0.05f, 0.9f},
                                 .finColor = {0.9f, 0.7f, 0.1f}};
    return shape;
}

const FishShape& BandedShape() {
    static const FishShape shape{.length = 0.24f,
                                 .depth = 0.42f,
                                 .width = 0.09f,
                                 .backColor = {0.85f, 0.82f, 0.7f},
                                 .bellyColor = {0.9f, 0.88f, 0.8f},
                                 .bandColor = {0.95f, 0.8f, 0.1f, 0.0f},
                                 .finColor = {0.95f, 0.8f, 0.15f},
                                 .bars = 3};
    return shape;
}

std::vector<FishKind> SchoolFishKinds() {
    const auto material = std::make_shared<const Material>(
        Material{.kind = Material::Kind::Skin, .gloss = 0.7f, .doubleSided = true, .castsShadow = false});
    const auto kind = [&](const FishShape& shape, float speed) {
        return FishKind{.mesh = FishMesh(shape).Build(),
                        .distantMesh = FishMesh(shape, true).Build(),
                        .detailFrom = FISH_DETAIL_FROM,
                        .material = material,
                        .length = shape.length,
                        .speed = speed};
    };
    return {kind(SardineShape(), 1.4f), kind(FusilierShape(), 1.2f), kind(BandedShape(), 0.9f)};
}

ParticleSystem::Options PlanktonLook(Vec3 size) {
    return {.maxParticles = 100,
            .emissionRate = 12,
            .burst = 60,
            .lifetime = {9, 16},
            .startSpeed = {0, 0.02f},
            .startSize = {0.025f, 0.06f},
            .boxSize = size,
            .acceleration = {0, 0.001f, 0},
            .drift = 0.06f,
            .color = {0.85f, 0.95f, 0.8f, 0.55f},
            .blend = Material::Blend::Alpha};
}

ParticleSystem::Options BubbleLook() {
    return {.maxParticles = 30,
            .emissionRate = 2.5f,
            .lifetime = {7, 10},
            .startSpeed = {0.35f, 0.6f},
            .startSize = {0.03f, 0.09f},
            .boxSize = {0.3f, 0, 0.3f},
            .acceleration = {0, 0.04f, 0},
            .drift = 0.08f,
            .color = {0.75f, 0.9f, 1.0f, 0.6f},
            .blend = Material::Blend::Additive};
}

} // namespace Vantor
