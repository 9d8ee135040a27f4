/*
 * Holds the pipeline in force in one shared pointer; `Default` returns a reference, which shows
 * later changes too.
 */
#include "engine/render/RenderPipeline.h"

namespace Engine::RenderPipeline {
namespace {

std::shared_ptr<const RenderPipelineAsset> inForce;

} // namespace

const std::shared_ptr<const RenderPipelineAsset>& Default() {
    return inForce;
}

void SetDefault(std::shared_ptr<const RenderPipelineAsset> pipeline) {
    inForce = std::move(pipeline);
}

} // namespace Engine::RenderPipeline
