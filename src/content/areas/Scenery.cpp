#include "content/areas/Scenery.h"

#include "content/areas/Noise.h"
#include "engine/physics/Collider.h"
#include "framework/core/Layer.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <fmt/format.h>
#include <map>

namespace Vantor {

using namespace Engine;

SceneryMaterials SceneryMaterials::Make(Vec3 tint, Vec3 rockGlow) {
    const auto make = [](Material material) { return std::make_shared<const Material>(std::move(material)); };
    return {
        .sand = make({.color = {tint, 1}, .gloss = 0.08f, .castsShadow = false}),
        .rock = make({.gloss = 0.15f, .emission = rockGlow}),
        .coral = make({.gloss = 0.3f, .castsShadow = false}),
        .foliage = make({.kind = Material::Kind::Foliage, .gloss = 0.25f, .doubleSided = true, .castsShadow = false}),
        .wood = make({.gloss = 0.1f, .doubleSided = true}),
        .stone = make({.color = {tint, 1}, .gloss = 0.12f}),
        .glow = make({.kind = Material::Kind::Glow,
                      .blend = Material::Blend::Additive,
                      .doubleSided = true,
                      .castsShadow = false}),
    };
}

std::shared_ptr<const Mesh> CachedMesh(std::string_view key, const std::function<MeshBuilder()>& build) {
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> cache;
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    auto mesh = build().Build();
    cache.emplace(std::string(key), mesh);
    return mesh;
}

std::vector<MeshRenderer::Lod> CachedLods(std::string_view key, std::initializer_list<std::pair<int, float>> levels,
                                          const std::function<MeshBuilder(int detail)>& build) {
    std::vector<MeshRenderer::Lod> lods;
    for (const auto& [detail, minScreenHeight] : levels)
        lods.push_back({CachedMesh(fmt::format("{}@{}", key, detail), [&] { return build(detail); }), minScreenHeight});
    return lods;
}

Object& Scenery::Place(std::string name, std::vector<MeshRenderer::Lod> lods, std::shared_ptr<const Material> material,
                       Vec3 position, Quat rotation, Vec3 scale, float sway) {
    Object& piece = _parent.AddChild(std::move(name));
    piece.Transform().SetLocalPosition(position);
    piece.Transform().SetLocalRotation(rotation);
    piece.Transform().SetLocalScale(scale);
    auto& renderer = piece.Add<MeshRenderer>(std::move(lods), std::move(material));
    if (sway > 0)
        renderer.SetParameters({Hash01(static_cast<std::uint32_t>(++_swayCount), 77), sway, 0, 0});
    return piece;
}

void Scenery::Floor(std::string_view key, const SandField& field, float radius) {
    constexpr float CHUNK = 20;
    // Sharks stay well inside this; beyond it the floor is only seen.
    constexpr float SOLID_RADIUS = 80;
    const int count = static_cast<int>(std::ceil(radius * 2 / CHUNK));
    Object& floor = _parent.AddChild("floor");
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < count; ++column) {
            const Vec2 corner{-radius + CHUNK * static_cast<float>(column), -radius + CHUNK * static_cast<float>(row)};
            const Vec2 middle = corner + Vec2(CHUNK * 0.5f);
            const float distance = glm::length(middle);
            if (distance > radius + CHUNK * 0.5f)
                continue;
            const std::string name = fmt::format("{}/sand {} {}", key, column, row);
            const auto chunk = [&](int cells) {
                return CachedMesh(fmt::format("{}@{}", name, cells),
                                  [&] { return SandChunk(field, corner, CHUNK, cells); });
            };
            // Only the chunks that the camera can come near carry the finest level.
            std::vector<MeshRenderer::Lod> lods;
            if (distance < 50)
                lods.push_back({chunk(24), 0.75f});
            if (distance < 110)
                lods.push_back({chunk(10), 0.28f});
            lods.push_back({chunk(4), 0});
            Object& piece = floor.AddChild(fmt::format("sand {} {}", column, row));
            piece.Add<MeshRenderer>(std::move(lods), _materials.sand);
            if (distance < SOLID_RADIUS) {
                // The collider's top lies on the chunk's mean height, a little under the dune crests.
                float mean = 0;
                for (int i = 0; i < 5; ++i)
                    for (int j = 0; j < 5; ++j)
                        mean += field.Height(corner.x + CHUNK * (static_cast<float>(i) + 0.5f) / 5,
                                             corner.y + CHUNK * (static_cast<float>(j) + 0.5f) / 5, false);
                mean /= 25;
                piece.SetLayer(Layer::Ground());
                piece.Add<BoxCollider>(Vec3(middle.x, mean - 5, middle.y), Vec3(CHUNK, 10, CHUNK));
            }
        }
}

Vec3 Scenery::OnFloor(const SandField& field, Vec2 at, float depth) {
    return {at.x, field.Height(at.x, at.y, false) - depth, at.y};
}

Object& Scenery::Boulder(const SandField& field, Vec2 at, float size, std::uint32_t variant, const RockOptions& look,
                         float yaw) {
    RockOptions options = look;
    options.seed = variant;
    const std::string key = fmt::format("rock {} {:.2f} {:.2f} {:.2f} {:.2f}", variant, look.roughness, look.stretch.x,
                                        look.stretch.y, look.color.r + look.topColor.g);
    Object& rock = Place(fmt::format("rock {}", _parent.Children().size()),
                         CachedLods(key, {{3, 0.2f}, {2, 0.05f}, {1, 0.008f}},
                                    [&](int detail) {
                                        RockOptions level = options;
                                        level.detail = detail;
                                        return Rock(level);
                                    }),
                         _materials.rock, OnFloor(field, at, size * 0.08f), Yaw(yaw), Vec3(size * 0.5f));
    ObstacleSphere(rock, {0, 0.45f, 0}, 0.85f);
    return rock;
}

Object& Scenery::Pinnacle(const SandField& field, Vec2 at, const SpireOptions& look, float yaw) {
    const std::string key = fmt::format("spire {} {:.1f} {:.1f}", look.seed, look.height, look.baseRadius);
    Object& spire = Place(fmt::format("spire {}", _parent.Children().size()),
                          // A spire is tall, so it covers much of the screen's height even far off, where the
                          // water has taken most of its detail.
                          CachedLods(key, {{0, 0.6f}, {1, 0.3f}, {2, 0}},
                                     [&](int detail) {
                                         SpireOptions level = look;
                                         level.rings = std::max(4, look.rings >> detail);
                                         level.sides = std::max(6, look.sides >> detail);
                                         return Spire(level);
                                     }),
                          _materials.rock, OnFloor(field, at, 1), Yaw(yaw));
    // Spheres stacked up the pinnacle, shrinking with it.
    for (int i = 0; i < 4; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 4;
        const float radius = look.baseRadius * glm::mix(1.0f, look.topFraction, t) * 1.05f;
        ObstacleSphere(spire, {0, look.height * t, 0}, std::max(radius, look.height / 8));
    }
    return spire;
}

void Scenery::ObstacleBox(Object& piece, Vec3 center, Vec3 size) {
    piece.SetLayer(Layer::Obstacle());
    piece.Add<BoxCollider>(center, size);
}

void Scenery::ObstacleSphere(Object& piece, Vec3 center, float radius) {
    piece.SetLayer(Layer::Obstacle());
    piece.Add<SphereCollider>(center, radius);
}

} // namespace Vantor
