#pragma once

#include <memory>
#include <string>

namespace Engine {

/// How the world is drawn at one level of quality. Screens are drawn at full resolution whatever it says.
struct RenderPipelineAsset {
    std::string name;
    /// The world's resolution as a fraction of the screen's.
    float renderScale = 1;
    /// 1 for none; 2 or 4. A driver that lacks the count uses the next one up.
    int multisampling = 1;
    /// Softens the world's edges in one pass over its picture: smooth edges for less than multisampling costs.
    bool smoothEdges = false;
    bool lightShafts = true;
    bool caustics = true;
    bool shadows = true;
    /// The side of the sun's shadow map in texels.
    int shadowResolution = 1024;
    /// Two looks at the shadow map around each point rather than one, for a wider soft edge.
    bool softShadows = true;
    /// 1 or 2: the layers of the caustics' pattern.
    int causticLayers = 2;
    /// Far things seen against the surface take on its ripples; without, the fog has their mean, for much less work.
    bool fogRipples = true;
    /// Lights sand, rock and plants, but not skins, at their vertices rather than at each pixel, for much less work:
    /// without shadows only.
    bool vertexLighting = false;
    /// Multiplies the screen height that a level of detail needs: above 1 drops to lighter meshes sooner.
    float lodBias = 1;
};

namespace RenderPipeline {

/// The pipeline in force; null until one is set, when the world is drawn as the default asset says.
const std::shared_ptr<const RenderPipelineAsset>& Default();
void SetDefault(std::shared_ptr<const RenderPipelineAsset> pipeline);

} // namespace RenderPipeline

} // namespace Engine
