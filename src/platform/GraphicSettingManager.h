#pragma once

#include "engine/render/RenderPipeline.h"
#include "framework/core/DeviceOptimizer.h"
#include "framework/core/SingletonComponent.h"

#include <memory>
#include <vector>

namespace Vantor {

/// Turns a quality level into a render pipeline and a screen resolution.
class GraphicSettingManager final : public SingletonComponent<GraphicSettingManager> {
public:
    using Pipeline = std::shared_ptr<const Engine::RenderPipelineAsset>;

    struct Setting {
        GraphicsQualityType qualityType;
        /// Null for the default one.
        Pipeline renderPipelineAsset;
    };

    struct Wiring {
        std::vector<Setting> settings;
        Pipeline defaultRenderPipelineAsset;
    };

    explicit GraphicSettingManager(Wiring wiring);

    /// Throws, having changed nothing, when the level has no row.
    void Apply(GraphicsQualityType qualityType) const;
    /// The pipeline of the level's first row. Throws when it has none.
    Pipeline Find(GraphicsQualityType qualityType) const;

private:
    std::vector<Setting> _settings;
    Pipeline _defaultRenderPipelineAsset;
};

} // namespace Vantor
