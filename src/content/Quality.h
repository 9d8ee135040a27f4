#pragma once

#include "engine/render/RenderPipeline.h"
#include "framework/core/DeviceOptimizer.h"

#include <memory>

namespace Vantor {

class GraphicSettingManager;

namespace Quality {

using Pipeline = std::shared_ptr<const Engine::RenderPipelineAsset>;

/// A smaller, unshaded and unshafted tank for slow devices; screens stay sharp.
const Pipeline& Low();
/// The full look with smooth edges, a little under full size.
const Pipeline& Middle();
/// Every effect, multisampled four times.
const Pipeline& High();

/// Makes the template of `GraphicSettingManager` known, with a row for each of the three levels.
void Register();

/// The manager, made from its template and kept across scenes on first use.
GraphicSettingManager& Manager();

/// Puts a level's pipeline and resolution in force.
void Apply(GraphicsQualityType level);

} // namespace Quality
} // namespace Vantor
