/*
 * Keeps the active passes sorted by layer, then by order within it, so that walking the list draws
 * from back to front.
 */
#include "engine/render/RenderPass.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

std::vector<RenderPass*> activePasses;

} // namespace

std::span<RenderPass* const> RenderPass::Active() {
    return activePasses;
}

void RenderPass::SetDrawOrder(DrawOrder drawOrder) {
    _drawOrder = drawOrder;
    // Only an active pass is in the list, so an inactive one just stores its order.
    if (std::erase(activePasses, this) > 0)
        RenderPass::OnEnable();
}

void RenderPass::OnEnable() {
    activePasses.insert(std::ranges::upper_bound(activePasses, _drawOrder, {}, &RenderPass::_drawOrder), this);
}

void RenderPass::OnDisable() {
    std::erase(activePasses, this);
}

} // namespace Engine
