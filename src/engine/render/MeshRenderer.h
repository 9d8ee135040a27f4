#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// Draws a mesh at its object's transform, in every camera that sees the object's layer.
class MeshRenderer final : public Component {
public:
    /// One level of detail: drawn while the mesh's bounds cover at least this fraction of the screen's height.
    struct Lod {
        std::shared_ptr<const Engine::Mesh> mesh;
        float minScreenHeight = 0;
    };

    /// From the most detailed level to the least; below the last level's height nothing is drawn.
    MeshRenderer(std::vector<Lod> lods, std::shared_ptr<const Engine::Material> material);
    MeshRenderer(std::shared_ptr<const Engine::Mesh> mesh, std::shared_ptr<const Engine::Material> material)
        : MeshRenderer(std::vector<Lod>{{std::move(mesh), 0}}, std::move(material)) {}

    std::span<const Lod> Lods() const { return _lods; }
    const std::shared_ptr<const Engine::Material>& Material() const { return _material; }

    /// What the material's kind reads; see `Material::Kind`.
    Vec4 Parameters() const { return _parameters; }
    void SetParameters(Vec4 parameters) { _parameters = parameters; }

    /// Has this renderer stand in for `parts` of its material, which its mesh joins: at its transform it is their
    /// last levels at theirs. While each part that would be drawn would draw its last level, this one is drawn in
    /// their place, in one draw rather than one each (a software renderer spends as much on a draw as on a hundred
    /// triangles); else they are drawn as usual. While this one is not active, or any part is not, those that are
    /// active are drawn on their own.
    void Join(std::span<MeshRenderer* const> parts);
    /// What `Join` was given; a part that has since been destroyed reads as null.
    std::span<const Ref<const MeshRenderer>> Parts() const { return _parts; }
    /// The active renderer that this one is a part of, if any.
    const MeshRenderer* Whole() const;

    /// The active renderers, in no order.
    static std::span<MeshRenderer* const> Active();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Lod> _lods;
    std::shared_ptr<const Engine::Material> _material;
    Vec4 _parameters{0};
    std::vector<Ref<const MeshRenderer>> _parts;
    Ref<const MeshRenderer> _whole;
};

/// Draws one mesh many times, at places that its owner rewrites every frame: a school of fish, a cloud of particles.
/// The places are in world space; the renderer's own transform is not applied.
class InstancedRenderer final : public Component {
public:
    struct Instance {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float scale = 1;
        /// What the material's kind reads, for this instance.
        Vec4 parameters{0};
    };

    /// Levels of detail as `MeshRenderer`'s, each instance at its own; the first level's mesh is taken for the bounds
    /// of every level.
    InstancedRenderer(std::vector<MeshRenderer::Lod> lods, std::shared_ptr<const Engine::Material> material);
    InstancedRenderer(std::shared_ptr<const Engine::Mesh> mesh, std::shared_ptr<const Engine::Material> material)
        : InstancedRenderer(std::vector<MeshRenderer::Lod>{{std::move(mesh), 0}}, std::move(material)) {}

    /// Kept until it is set again. Its capacity is kept too, so a steady number of instances allocates nothing.
    std::vector<Instance>& Instances() { return _instances; }
    std::span<const Instance> Instances() const { return _instances; }

    /// The most detailed level's.
    const std::shared_ptr<const Engine::Mesh>& Mesh() const { return _lods.front().mesh; }
    std::span<const MeshRenderer::Lod> Lods() const { return _lods; }
    const std::shared_ptr<const Engine::Material>& Material() const { return _material; }

    static std::span<InstancedRenderer* const> Active();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<MeshRenderer::Lod> _lods;
    std::shared_ptr<const Engine::Material> _material;
    std::vector<Instance> _instances;
};

} // namespace Engine
