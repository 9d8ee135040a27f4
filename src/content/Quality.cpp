/*
 * Defines the render pipelines for three quality levels and the template of the manager that
 * switches between them. Each pipeline is built on its first request and shared from then on.
 * Manager() finds the live manager or makes one, so Apply works whether or not the app's
 * initialisation has already created it.
 */
#include "content/Quality.h"

#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "platform/GraphicSettingManager.h"

namespace Vantor::Quality {

const Pipeline& Low() {
    // A function-local static is built once, on the first call; later calls return the same shared
    // pointer to a const asset, so no user can alter the level for the others.
    static const Pipeline pipeline = std::make_shared<const Engine::RenderPipelineAsset>(Engine::RenderPipelineAsset{
        .name = "Low",
        .renderScale = 0.5f,
        .multisampling = 1,
        .lightShafts = false,
        .caustics = true,
        .shadows = false,
        .causticLayers = 1,
        .fogRipples = false,
        .vertexLighting = true,
        .lodBias = 5,
    });
    return pipeline;
}

const Pipeline& Middle() {
    // A scale of 0.75 turns a 1080 by 1920 screen into an 810 by 1440 picture, a little over half
    // the pixels.
    static const Pipeline pipeline = std::make_shared<const Engine::RenderPipelineAsset>(Engine::RenderPipelineAsset{
        .name = "Middle",
        .renderScale = 0.75f,
        .multisampling = 1,
        // Softened at three quarters of the screen's size, before the picture is stretched, where a software renderer
        // pays the least for it.
        .smoothEdges = true,
        .shadowResolution = 512,
        .softShadows = false,
        .causticLayers = 2,
        .fogRipples = false,
        // Lighter meshes somewhat sooner, which pays for the smooth edges.
        .lodBias = 3,
    });
    return pipeline;
}

const Pipeline& High() {
    static const Pipeline pipeline = std::make_shared<const Engine::RenderPipelineAsset>(Engine::RenderPipelineAsset{
        .name = "High",
        .renderScale = 1,
        .multisampling = 1,
        .smoothEdges = true,
        .shadowResolution = 1024,
        .causticLayers = 2,
        .lodBias = 1,
    });
    return pipeline;
}

void Register() {
    Engine::Template::Register(ResourcePath::GRAPHIC_SETTING_MANAGER, [](Engine::Object& root) {
        using enum GraphicsQualityType;
        // The using enum makes the bare Low, Middle and High mean the enum's values here, so the
        // pipeline functions need their Quality:: prefix. Middle also serves as the default asset.
        root.Add<GraphicSettingManager>(GraphicSettingManager::Wiring{
            .settings = {{Low, Quality::Low()}, {Middle, Quality::Middle()}, {High, Quality::High()}},
            .defaultRenderPipelineAsset = Quality::Middle()});
    });
}

GraphicSettingManager& Manager() {
    if (GraphicSettingManager* manager = GraphicSettingManager::Instance())
        return *manager;
    // Reached only while no manager exists; Register must have run, or there is no template to
    // load.
    Engine::Object& object = Engine::Template::Load(ResourcePath::GRAPHIC_SETTING_MANAGER).Instantiate();
    Engine::Scenes::KeepAcrossScenes(object);
    return object.Get<GraphicSettingManager>();
}

void Apply(GraphicsQualityType level) {
    Manager().Apply(level);
}

} // namespace Vantor::Quality
