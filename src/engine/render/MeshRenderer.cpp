/*
 * Keeps one list of active renderers for each of the two kinds: enabling appends to it, disabling
 * erases from it, and `Active` returns a view straight into it. Such a view is invalid once a
 * renderer is enabled or disabled.
 */
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace Engine {
namespace {

std::vector<MeshRenderer*> activeMeshes;
std::vector<InstancedRenderer*> activeInstanced;

} // namespace

MeshRenderer::MeshRenderer(std::vector<Lod> lods, std::shared_ptr<const Engine::Material> material)
    : _lods(std::move(lods)), _material(std::move(material)) {}

void MeshRenderer::Join(std::span<MeshRenderer* const> parts) {
    for (MeshRenderer* part : parts) {
        part->_whole = *this;
        _parts.emplace_back(*part);
    }
}

const MeshRenderer* MeshRenderer::Whole() const {
    const MeshRenderer* whole = _whole.Get();
    return whole && whole->IsActive() ? whole : nullptr;
}

std::span<MeshRenderer* const> MeshRenderer::Active() {
    return activeMeshes;
}

void MeshRenderer::OnEnable() {
    activeMeshes.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(activeMeshes, this);
}

InstancedRenderer::InstancedRenderer(std::vector<MeshRenderer::Lod> lods,
                                     std::shared_ptr<const Engine::Material> material)
    : _lods(std::move(lods)), _material(std::move(material)) {
    // `Mesh` reads the first level, so there must be one, even with a null mesh.
    if (_lods.empty())
        _lods.push_back({});
}

std::span<InstancedRenderer* const> InstancedRenderer::Active() {
    return activeInstanced;
}

void InstancedRenderer::OnEnable() {
    activeInstanced.push_back(this);
}

void InstancedRenderer::OnDisable() {
    std::erase(activeInstanced, this);
}

} // namespace Engine
