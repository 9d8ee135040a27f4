#include "content/scenes/HomeWorld.h"

#include "content/areas/Background.h"
#include "content/areas/FeedLook.h"
#include "content/sharks/SharkTemplates.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/core/Layer.h"
#include "world/BackgroundViewManager.h"
#include "world/CameraController.h"
#include "world/FeedManager.h"
#include "world/FishSchool.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkPathManager.h"

namespace Vantor {
namespace {

using namespace Engine;

// Every tank has its floor at about y = 0 and its default camera near the origin, looking along +z: the school roams
// across the near and middle swimming boxes and into the near end of the giants' one, where the sharks can be seen to
// eat, and the plankton fills the view.
constexpr Vec3 SCHOOL_CENTRE{0, 6.5f, 20};
constexpr Vec3 SCHOOL_HALF_EXTENTS{4.5f, 3, 13};
constexpr Vec3 PLANKTON_PLACE{0, 9, 26};
constexpr Vec3 PLANKTON_SIZE{50, 18, 56};

CameraController& AddCameraRig(Object& world) {
    const auto solid = static_cast<std::uint32_t>(LayerMask::Ground() | LayerMask::Obstacle());
    Object& cameraObject = world.AddChild("worldCamera");
    Camera& camera = cameraObject.Add<Camera>(Camera::Options{.fieldOfView = 50, .nearPlane = 0.1f, .farPlane = 220});
    cameraObject.Add<CameraBrain>(CameraBrain::Options{.blendSeconds = 1, .clearance = 0.4f, .groundMask = solid});

    Object& rig = world.AddChild("cameraRig");
    Transform& lookTarget = rig.AddChild("lookTarget").Transform();
    // The default view turns toward the look target, which the tank input moves around the camera.
    auto& standard = rig.AddChild("defaultCamera").Add<VirtualCamera>(VirtualCamera::Options{.fieldOfView = 50});
    standard.SetLookAt(&lookTarget);
    auto& focus =
        rig.AddChild("focusCamera")
            .Add<VirtualCamera>(VirtualCamera::Options{.fieldOfView = FOCUS_FIELD_OF_VIEW, .blendInSeconds = 0.8f});
    // Keeps up with a swimming shark and turns with it at once, so that the shark stays in the middle of the view.
    focus.Following().damping = 0.3f;
    focus.Aiming().damping = 0.05f;
    auto& bitten = rig.AddChild("bittenCamera").Add<VirtualCamera>(VirtualCamera::Options{.fieldOfView = 60});
    // Rides the shark's anchor exactly; the bite's own motion is the shark's.
    bitten.Following().offset = Vec3(0);
    bitten.Following().damping = 0;
    bitten.Aiming().damping = 0.05f;
    auto& impulse = rig.Add<CameraImpulse>(CameraImpulse::Options{.amplitude = 0.06f, .angle = 2.5f});
    return rig.Add<CameraController>(CameraController::Wiring{.defaultCamera = standard,
                                                              .focusCamera = focus,
                                                              .bittenCamera = bitten,
                                                              .lookTarget = lookTarget,
                                                              .worldCamera = camera,
                                                              .impulseSource = impulse});
}

FeedManager& AddFeed(Object& world) {
    Object& feed = world.AddChild("feed");
    Object& cloud = feed.AddChild("plankton");
    cloud.Transform().SetPosition(PLANKTON_PLACE);
    auto& plankton = cloud.Add<ParticleSystem>(PlanktonLook(PLANKTON_SIZE));

    Object& school = feed.AddChild("fishes");
    school.Transform().SetPosition(SCHOOL_CENTRE);
    auto& fishes = school.Add<FishSchool>(
        FishSchool::Options{.kinds = SchoolFishKinds(),
                            .fishLayer = Layer::Fish(),
                            .roamingHalfExtents = SCHOOL_HALF_EXTENTS,
                            .avoidMask = static_cast<std::uint32_t>(LayerMask::Ground() | LayerMask::Obstacle()),
                            .predatorMask = static_cast<std::uint32_t>(LayerMask::Unit())});
    return feed.Add<FeedManager>(FeedManager::Wiring{.plankton = plankton, .fishes = fishes});
}

} // namespace

void AddHomeWorld(Object& scene) {
    Object& world = scene.AddChild("world");
    CameraController& cameras = AddCameraRig(world);

    Object& scenery = world.AddChild("background");
    const Background background = AddBackground(scenery);
    auto& backgroundView =
        scenery.Add<BackgroundViewManager>(BackgroundViewManager::Wiring{.deco1 = background.deco1,
                                                                         .deco2 = background.deco2,
                                                                         .deco3 = background.deco3,
                                                                         .waterSurface = background.waterSurface,
                                                                         .underwaterRenderer = cameras.WorldCamera()});

    FeedManager& feed = AddFeed(world);
    Object& sharks = world.AddChild("sharks");
    world.Add<GameService>(GameService::Wiring{.cameraController = cameras,
                                               .sharkManager = sharks.Add<SharkManager>(),
                                               .sharkPathManager = sharks.Add<SharkPathManager>(),
                                               .feedManager = feed,
                                               .backgroundViewManager = backgroundView});
}

} // namespace Vantor
