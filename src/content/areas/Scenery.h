#pragma once

#include "content/areas/Ground.h"
#include "content/areas/MeshBuilder.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// The materials that an area's set pieces are drawn with.
struct SceneryMaterials {
    std::shared_ptr<const Engine::Material> sand;
    std::shared_ptr<const Engine::Material> rock;
    std::shared_ptr<const Engine::Material> coral;
    std::shared_ptr<const Engine::Material> foliage;
    std::shared_ptr<const Engine::Material> wood;
    std::shared_ptr<const Engine::Material> stone;
    std::shared_ptr<const Engine::Material> glow;

    /// Sand and stone tinted by `tint`; rock giving off `rockGlow` of its own, as a film of faint living light does in
    /// water too dark to light it (both linear RGB).
    static SceneryMaterials Make(Engine::Vec3 tint = Engine::Vec3(1), Engine::Vec3 rockGlow = Engine::Vec3(0));
};

/// A mesh made once for the whole run and shared by every instance of every area that asks for it by that key.
std::shared_ptr<const Engine::Mesh> CachedMesh(std::string_view key, const std::function<MeshBuilder()>& build);

/// Levels of detail from one generator: `build` is called with each detail, from the finest, and a level is drawn
/// while the piece covers at least that fraction of the screen's height.
std::vector<Engine::MeshRenderer::Lod> CachedLods(std::string_view key,
                                                  std::initializer_list<std::pair<int, float>> levels,
                                                  const std::function<MeshBuilder(int detail)>& build);

/// A square of the floor drawn as one: `span` chunks of 20 m a side, from the chunk in that column and row.
struct FloorPiece {
    int column;
    int row;
    int span;
    Engine::Vec2 corner;
    float size;
    /// From the origin to the middle of its nearest chunk.
    float nearest;
    /// Which block of 3 by 3 chunks it is or lies in.
    int block;
};

/// The pieces that cover a floor of `radius` about the origin, none over another, one block after another.
std::vector<FloorPiece> FloorPieces(float radius);

/// Puts set pieces under one object of an area's or the scene's tree. Every piece is an object of its own, so that
/// the renderer culls each by its bounds.
class Scenery {
public:
    Scenery(Engine::Object& parent, SceneryMaterials materials) : _parent(parent), _materials(std::move(materials)) {}

    Engine::Object& Parent() const { return _parent; }
    const SceneryMaterials& Materials() const { return _materials; }

    /// A piece at a place; with a sway in metres, a `Foliage` material sways on a phase of its own.
    Engine::Object& Place(std::string name, std::vector<Engine::MeshRenderer::Lod> lods,
                          std::shared_ptr<const Engine::Material> material, Engine::Vec3 position,
                          Engine::Quat rotation = {1, 0, 0, 0}, Engine::Vec3 scale = Engine::Vec3(1), float sway = 0);

    /// The floor over a disc of `radius` about the origin, in the pieces of `FloorPieces` that cull and thin out with
    /// distance, with ground colliders under the part that sharks can reach.
    void Floor(std::string_view key, const SandField& field, float radius);
    /// Starts making the meshes of that floor on other threads, for its first build to find them made or under way.
    /// Only `field` is read there, from a copy.
    static void PrepareFloor(std::string_view key, const SandField& field, float radius);

    /// A boulder of about `size` metres across, sitting on the floor, an obstacle to sharks.
    Engine::Object& Boulder(const SandField& field, Engine::Vec2 at, float size, std::uint32_t variant,
                            const RockOptions& look = {}, float yaw = 0);
    /// A rock pinnacle, an obstacle to sharks.
    Engine::Object& Pinnacle(const SandField& field, Engine::Vec2 at, const SpireOptions& look, float yaw = 0);

    /// Sinks `depth` metres into the floor under `at`.
    static Engine::Vec3 OnFloor(const SandField& field, Engine::Vec2 at, float depth = 0);

    /// The obstacle layer's boxes and spheres, in the piece's own space.
    static void ObstacleBox(Engine::Object& piece, Engine::Vec3 center, Engine::Vec3 size);
    static void ObstacleSphere(Engine::Object& piece, Engine::Vec3 center, float radius);

private:
    Engine::Object& _parent;
    SceneryMaterials _materials;
    int _swayCount = 0;
};

} // namespace Vantor
