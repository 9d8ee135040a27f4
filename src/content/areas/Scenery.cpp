#include "content/areas/Scenery.h"

#include "content/areas/Noise.h"
#include "engine/physics/Collider.h"
#include "framework/core/Layer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fmt/format.h>
#include <future>
#include <map>
#include <span>
#include <thread>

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

namespace {

using MadeMesh = std::shared_future<std::shared_ptr<const Mesh>>;

/// Read and written on the main thread only; a mesh made elsewhere arrives through its future.
std::map<std::string, MadeMesh, std::less<>>& MeshCache() {
    static std::map<std::string, MadeMesh, std::less<>> cache;
    return cache;
}

constexpr float CHUNK = 20;

/// Calls `chunk` (column, row, corner, middle, distance of the middle from the origin) for each chunk of a floor.
template <class Chunk>
void ForEachChunk(float radius, const Chunk& chunk) {
    const int count = static_cast<int>(std::ceil(radius * 2 / CHUNK));
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < count; ++column) {
            const Vec2 corner{-radius + CHUNK * static_cast<float>(column), -radius + CHUNK * static_cast<float>(row)};
            const Vec2 middle = corner + Vec2(CHUNK * 0.5f);
            const float distance = glm::length(middle);
            if (distance <= radius + CHUNK * 0.5f)
                chunk(column, row, corner, middle, distance);
        }
}

/// A chunk's levels, as cells a side and the least share of the screen's height: only the chunks that the camera can
/// come near carry the finest.
std::vector<std::pair<int, float>> ChunkLevels(float distance) {
    std::vector<std::pair<int, float>> levels;
    if (distance < 50)
        levels.emplace_back(24, 0.75f);
    if (distance < 110)
        levels.emplace_back(10, 0.28f);
    levels.emplace_back(4, 0);
    return levels;
}

/// A piece's levels: its chunks' coarsest set of levels, with as many cells again for each chunk along a side, and
/// shown from as much farther away.
std::vector<std::pair<int, float>> PieceLevels(const FloorPiece& piece) {
    std::vector<std::pair<int, float>> levels = ChunkLevels(piece.nearest);
    for (auto& [cells, minScreenHeight] : levels) {
        cells *= piece.span;
        minScreenHeight *= static_cast<float>(piece.span);
    }
    return levels;
}

/// A mesh of the floor to be made: squares of sand, each of some cells a side, made as one.
struct SandMesh {
    struct Square {
        Vec2 corner;
        float size;
        int cells;
    };

    std::string key;
    std::vector<Square> squares;

    MeshBuilder Make(const SandField& field) const {
        MeshBuilder mesh;
        for (const Square& square : squares)
            mesh.Append(SandChunk(field, square.corner, square.size, square.cells));
        return mesh;
    }
};

SandMesh PieceMesh(std::string_view floor, const FloorPiece& piece, int cells) {
    return {.key = fmt::format("{}/sand {} {}x{}@{}", floor, piece.column, piece.row, piece.span, cells),
            .squares = {{piece.corner, piece.size, cells}}};
}

/// The coarsest levels of a block's chunks, as one mesh.
SandMesh JoinedMesh(std::string_view floor, std::span<const FloorPiece> chunks) {
    SandMesh joined{.key = fmt::format("{}/sand block {}", floor, chunks.front().block), .squares = {}};
    for (const FloorPiece& chunk : chunks)
        joined.squares.push_back({chunk.corner, chunk.size, PieceLevels(chunk).back().first});
    return joined;
}

/// Calls `block` with the pieces of each block in turn, which `FloorPieces` gives one block after another.
template <class Block>
void ForEachBlock(std::span<const FloorPiece> pieces, const Block& block) {
    for (auto first = pieces.begin(); first != pieces.end();) {
        const auto end =
            std::find_if(first, pieces.end(), [&](const FloorPiece& piece) { return piece.block != first->block; });
        block(std::span(first, end));
        first = end;
    }
}

} // namespace

std::vector<FloorPiece> FloorPieces(float radius) {
    // Chunks nearer than this to the middle, where the camera goes, are drawn one by one, so that only the near ones
    // carry fine detail (and a block of them is joined into one draw where none does); beyond, where they are only
    // ever seen coarse, blocks of 3 by 3 are drawn as one: a software renderer spends as much on a draw as on a
    // hundred triangles.
    constexpr float BLOCKS = 50;
    constexpr int SPAN = 3;
    const int count = static_cast<int>(std::ceil(radius * 2 / CHUNK));
    const auto side = static_cast<std::size_t>(count);
    std::vector<float> distances(side * side, -1);
    const auto distance = [&](int column, int row) -> float& {
        return distances[static_cast<std::size_t>(row) * side + static_cast<std::size_t>(column)];
    };
    ForEachChunk(radius, [&](int column, int row, Vec2, Vec2, float from) { distance(column, row) = from; });
    std::vector<FloorPiece> pieces;
    int block = 0;
    const auto add = [&](int column, int row, int span, float nearest) {
        pieces.push_back(
            {.column = column,
             .row = row,
             .span = span,
             .corner = {-radius + CHUNK * static_cast<float>(column), -radius + CHUNK * static_cast<float>(row)},
             .size = CHUNK * static_cast<float>(span),
             .nearest = nearest,
             .block = block});
    };
    for (int row = 0; row < count; row += SPAN)
        for (int column = 0; column < count; column += SPAN) {
            const auto forEach = [&](const auto& chunk) {
                for (int j = row; j < std::min(row + SPAN, count); ++j)
                    for (int i = column; i < std::min(column + SPAN, count); ++i)
                        if (distance(i, j) >= 0)
                            chunk(i, j);
            };
            int inside = 0;
            float nearest = INFINITY;
            forEach([&](int i, int j) {
                ++inside;
                nearest = std::min(nearest, distance(i, j));
            });
            // A block with a chunk or two beyond the rim is drawn whole, a little past it.
            if (inside >= SPAN * SPAN - 2 && nearest >= BLOCKS)
                add(column, row, SPAN, nearest);
            else
                forEach([&](int i, int j) { add(i, j, 1, distance(i, j)); });
            ++block;
        }
    return pieces;
}

std::shared_ptr<const Mesh> CachedMesh(std::string_view key, const std::function<MeshBuilder()>& build) {
    if (const auto found = MeshCache().find(key); found != MeshCache().end())
        return found->second.get();
    std::promise<std::shared_ptr<const Mesh>> made;
    made.set_value(build().Build());
    return MeshCache().emplace(std::string(key), made.get_future().share()).first->second.get();
}

std::vector<MeshRenderer::Lod> CachedLods(std::string_view key, std::initializer_list<std::pair<int, float>> levels,
                                          const std::function<MeshBuilder(int detail)>& build) {
    std::vector<MeshRenderer::Lod> lods;
    for (const auto& [detail, minScreenHeight] : levels) {
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): clang 16 cannot follow a binding into a lambda
        lods.push_back({CachedMesh(fmt::format("{}@{}", key, detail), [&] { return build(detail); }), minScreenHeight});
    }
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
    // Sharks stay well inside this; beyond it the floor is only seen.
    constexpr float SOLID_RADIUS = 80;
    Object& floor = _parent.AddChild("floor");
    const auto made = [&](const SandMesh& mesh) { return CachedMesh(mesh.key, [&] { return mesh.Make(field); }); };
    ForEachBlock(FloorPieces(radius), [&](std::span<const FloorPiece> block) {
        std::vector<MeshRenderer*> chunks;
        for (const FloorPiece& piece : block) {
            std::vector<MeshRenderer::Lod> lods;
            for (const auto& [cells, minScreenHeight] : PieceLevels(piece))
                lods.push_back({made(PieceMesh(key, piece, cells)), minScreenHeight});
            chunks.push_back(&floor.AddChild(fmt::format("sand {} {}x{}", piece.column, piece.row, piece.span))
                                  .Add<MeshRenderer>(std::move(lods), _materials.sand));
        }
        // Where the camera is not near enough for any of a block's chunks to show more detail, they are one draw.
        if (chunks.size() > 1)
            floor.AddChild(fmt::format("sand block {}", block.front().block))
                .Add<MeshRenderer>(made(JoinedMesh(key, block)), _materials.sand)
                .Join(chunks);
    });
    ForEachChunk(radius, [&](int column, int row, Vec2 corner, Vec2 middle, float distance) {
        if (distance >= SOLID_RADIUS)
            return;
        // The collider's top lies on the chunk's mean height, a little under the dune crests.
        float mean = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                mean += field.Height(corner.x + CHUNK * (static_cast<float>(i) + 0.5f) / 5,
                                     corner.y + CHUNK * (static_cast<float>(j) + 0.5f) / 5, false);
        mean /= 25;
        Object& ground = floor.AddChild(fmt::format("ground {} {}", column, row));
        ground.SetLayer(Layer::Ground());
        ground.Add<BoxCollider>(Vec3(middle.x, mean - 5, middle.y), Vec3(CHUNK, 10, CHUNK));
    });
}

void Scenery::PrepareFloor(std::string_view key, const SandField& field, float radius) {
    struct Job {
        SandMesh mesh;
        std::promise<std::shared_ptr<const Mesh>> made;
    };
    struct Work {
        SandField field;
        std::vector<Job> jobs;
        std::atomic<std::size_t> next = 0;
    };
    auto work = std::make_shared<Work>();
    work->field = field;
    const auto add = [&](SandMesh mesh) {
        if (MeshCache().contains(mesh.key))
            return;
        std::string meshKey = mesh.key;
        Job& job = work->jobs.emplace_back(Job{.mesh = std::move(mesh), .made = {}});
        MeshCache().emplace(std::move(meshKey), job.made.get_future().share());
    };
    ForEachBlock(FloorPieces(radius), [&](std::span<const FloorPiece> block) {
        for (const FloorPiece& piece : block)
            for (const auto& [cells, minScreenHeight] : PieceLevels(piece))
                add(PieceMesh(key, piece, cells));
        if (block.size() > 1)
            add(JoinedMesh(key, block));
    });
    // Two, so that a loaded machine still has them done well before the floor is built.
    constexpr int WORKERS = 2;
    for (int worker = 0; worker < WORKERS && !work->jobs.empty(); ++worker)
        std::thread([work] {
            for (std::size_t next; (next = work->next++) < work->jobs.size();) {
                Job& job = work->jobs[next];
                try {
                    job.made.set_value(job.mesh.Make(work->field).Build());
                } catch (...) {
                    job.made.set_exception(std::current_exception());
                }
            }
        }).detach();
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
