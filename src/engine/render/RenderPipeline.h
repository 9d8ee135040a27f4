#pragma once

#include <memory>
#include <string>

namespace Engine {

/// How the world is drawn at one level of quality.
struct RenderPipelineAsset {
    std::string name;
};

namespace RenderPipeline {

/// The pipeline in force; null until one is set.
const std::shared_ptr<const RenderPipelineAsset>& Default();
void SetDefault(std::shared_ptr<const RenderPipelineAsset> pipeline);

} // namespace RenderPipeline

} // namespace Engine
