#pragma once

#include "engine/render/RenderPipeline.h"
#include "framework/core/DeviceOptimizer.h"

#include <memory>

namespace Vantor {

class GraphicSettingManager;

namespace Quality {

using Pipeline = std::shared_ptr<const Engine::RenderPipelineAsset>;

/// A smaller tank for slow devices, without shadows or shafts and with plainer fog; screens stay sharp.
const Pipeline& Low();
/// The full look with smooth edges, a little under full size.
const Pipeline& Middle();
/// Every effect at full size, with smooth edges and the finest shadows and meshes.
const Pipeline& High();

/// Makes the template of `GraphicSettingManager` known, with a row for each of the three levels.
void Register();

/// The manager, made from its template and kept across scenes on first use.
GraphicSettingManager& Manager();

/// Puts a level's pipeline and resolution in force.
void Apply(GraphicsQualityType level);

} // namespace Quality
} // namespace Vantor
