/*
 * Looks a quality level up in the wired rows, makes the pipeline it finds the default one, then
 * has the resolution set for the same level.
 */
#include "platform/GraphicSettingManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Vantor {

GraphicSettingManager::GraphicSettingManager(Wiring wiring)
    : _settings(std::move(wiring.settings)), _defaultRenderPipelineAsset(std::move(wiring.defaultRenderPipelineAsset)) {
}

void GraphicSettingManager::Apply(GraphicsQualityType qualityType) const {
    // The lookup comes first because it can throw; a level without a row then leaves pipeline and
    // resolution alone.
    Engine::RenderPipeline::SetDefault(Find(qualityType));
    DeviceOptimizer::OptimizeResolution(qualityType);
}

GraphicSettingManager::Pipeline GraphicSettingManager::Find(GraphicsQualityType qualityType) const {
    const auto row = std::ranges::find(_settings, qualityType, &Setting::qualityType);
    if (row == _settings.end())
        throw std::out_of_range(fmt::format("No graphics setting for level {}", static_cast<int>(qualityType)));
    return row->renderPipelineAsset ? row->renderPipelineAsset : _defaultRenderPipelineAsset;
}

} // namespace Vantor
