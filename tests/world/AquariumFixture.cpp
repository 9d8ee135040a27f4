/*
 * Builds an aquarium world out of plain objects, colliders and empty animations, so that tests can
 * run the real managers without art. The constructor defines the layers, registers templates for
 * an area and three sharks, and instantiates the Home world, whose `GameService` ties the managers
 * together. The accessors at the end reach those managers through that service. A test shark
 * starts as a record in the user data, from which the shark manager makes the view.
 */
#include "world/AquariumFixture.h"

#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Stage.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/core/Layer.h"
#include "framework/core/ResourcePath.h"
#include "platform/TimeProvider.h"
#include "world/BackgroundViewManager.h"
#include "world/CameraController.h"
#include "world/FeedManager.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkMouth.h"
#include "world/SharkPath.h"
#include "world/SharkPathManager.h"
#include "world/SharkSensor.h"
#include "world/SharkView.h"

namespace Vantor {
namespace {

using namespace Engine;

// A single flat triangle, 0.2 long and 0.06 wide. Its tip points along +z, the direction in which
// `BuildShark` also places the mouth and the sensor.
std::shared_ptr<const Mesh> Dart() {
    std::vector<Mesh::Vertex> vertices(3);
    vertices[0].position = {0, 0, 0.1f};
    vertices[1].position = {-0.03f, 0, -0.1f};
    vertices[2].position = {0.03f, 0, -0.1f};
    return std::make_shared<const Mesh>(std::move(vertices), std::vector<std::uint32_t>{0, 1, 2});
}

std::vector<AnimationState> SharkStates() {
    std::vector<AnimationState> states;
    // Each state loops for a second with a pose that moves nothing, so the animator has states to
    // play although the test shark has no skeleton.
    for (const char* name : {"Swim", "Idle", "Hit", "Eat", "TearOff"})
        states.push_back({.name = name, .seconds = 1, .pose = [](float) {}, .loops = true});
    return states;
}

// Builds from the leaves up: each `Wiring` takes components that must already exist, so the
// cameras, the background and the feed come before the `GameService` that joins them.
void BuildHomeWorld(Object& root) {
    Object& cameraObject = root.AddChild("worldCamera");
    Camera& camera = cameraObject.Add<Camera>(Camera::Options{});
    cameraObject.Add<CameraBrain>(CameraBrain::Options{});

    Object& rig = root.AddChild("cameraRig");
    auto& defaultCamera = rig.AddChild("defaultCamera").Add<VirtualCamera>(VirtualCamera::Options{});
    auto& focusCamera = rig.AddChild("focusCamera").Add<VirtualCamera>(VirtualCamera::Options{});
    // Only this camera sets a priority of its own; the other two share the default.
    auto& bittenCamera = rig.AddChild("bittenCamera").Add<VirtualCamera>(VirtualCamera::Options{.priority = 1});
    auto& impulse = rig.Add<CameraImpulse>(CameraImpulse::Options{});
    auto& cameras =
        rig.Add<CameraController>(CameraController::Wiring{.defaultCamera = defaultCamera,
                                                           .focusCamera = focusCamera,
                                                           .bittenCamera = bittenCamera,
                                                           .lookTarget = rig.AddChild("lookTarget").Transform(),
                                                           .worldCamera = camera,
                                                           .impulseSource = impulse});

    Object& background = root.AddChild("background");
    // The decorations and the water surface are bare objects without a mesh. Their names matter,
    // since tests look them up through `Background`.
    auto& backgroundView = background.Add<BackgroundViewManager>(
        BackgroundViewManager::Wiring{.deco1 = background.AddChild("deco1"),
                                      .deco2 = background.AddChild("deco2"),
                                      .deco3 = background.AddChild("deco3"),
                                      .waterSurface = background.AddChild("waterSurface"),
                                      .underwaterRenderer = camera});

    Object& feed = root.AddChild("feed");
    auto& plankton = feed.AddChild("plankton").Add<ParticleSystem>(ParticleSystem::Options{});
    Object& fishes = feed.AddChild("fishes");
    // The school is far from the test area's path: its fish keep to z 19.8 to 20.2, while the path
    // ends at z 6.
    fishes.Transform().SetPosition(SCHOOL_PLACE);
    const auto material = std::make_shared<const Material>(Material{.kind = Material::Kind::Skin});
    auto& school = fishes.Add<FishSchool>(
        FishSchool::Options{.kinds = {{.mesh = Dart(), .material = material, .length = 0.2f, .speed = 1},
                                      {.mesh = Dart(), .material = material, .length = 0.3f, .speed = 1.3f}},
                            .fishLayer = Layer::Fish(),
                            .roamingHalfExtents = Vec3(0.2f),
                            .spawnHalfExtents = Vec3(0.1f)});
    auto& feedManager = feed.Add<FeedManager>(FeedManager::Wiring{.plankton = plankton, .fishes = school});

    Object& sharks = root.AddChild("sharks");
    // The braces evaluate their members in order, so the `SharkManager` is added to `sharks`
    // before the `SharkPathManager`.
    root.Add<GameService>(GameService::Wiring{.cameraController = cameras,
                                              .sharkManager = sharks.Add<SharkManager>(),
                                              .sharkPathManager = sharks.Add<SharkPathManager>(),
                                              .feedManager = feedManager,
                                              .backgroundViewManager = backgroundView});
}

void BuildArea(Object& root, const TestAreaOptions& options) {
    Object& ground = root.AddChild("ground");
    ground.SetLayer(Layer::Ground());
    // The box is 2 high and centred at -1, which puts its top at y = 0, one unit below the lowest
    // point of the path.
    ground.Transform().SetPosition({0, -1, 0});
    ground.Add<BoxCollider>(Vec3(0), Vec3(200, 2, 200));

    Object& rock = root.AddChild("rock");
    rock.SetLayer(Layer::Obstacle());
    // With a radius of 2 the rock rests on the ground at y = 0. It spans 38 to 42 in x and z, well
    // outside the path's box, which ends at 6, so it is not in the way of a shark that keeps to
    // the path.
    rock.Transform().SetPosition({40, 2, 40});
    rock.Add<SphereCollider>(Vec3(0), 2.0f);

    Object& camera = root.AddChild("cameraPlace");
    camera.Transform().SetPosition({0, 4, -15});

    Object& path = root.AddChild("path");
    auto& swimming = path.Add<SharkPath>(SharkPath::Wiring{.minPos = SWIM_MIN, .maxPos = SWIM_MAX});
    root.Add<AreaSetting>(AreaSetting::Wiring{.defaultCameraTransform = camera.Transform(),
                                              .waterSurfacePositionY = options.waterSurfaceY,
                                              .sharkPaths = {&swimming},
                                              .hiddenDecorations = options.hidden});
}

// Puts the body, the rigidbody and the animator on the root, and the mouth and the sensor on
// children that move along with it. `SharkView` comes last because its wiring refers to all of
// them.
void BuildShark(Object& root, SharkType type, SharkSizeType size) {
    root.SetLayer(Layer::Unit());
    auto& body = root.Add<BoxCollider>(Vec3(0), Vec3(0.4f, 0.4f, SHARK_LENGTH));
    // Without gravity a shark does not sink to the ground, and with its rotation frozen collisions
    // do not make it tumble.
    auto& rigidbody = root.Add<Rigidbody>(Rigidbody::Options{.drag = 1, .useGravity = false, .freezeRotation = true});
    auto& animator = root.Add<Animator>(SharkStates());

    Object& mouthPlace = root.AddChild("mouth");
    // Half of the body length is the front face of the box: 2 / 2 = 1 ahead of the centre.
    mouthPlace.Transform().SetLocalPosition({0, 0, SHARK_LENGTH / 2});
    auto& mouth = mouthPlace.Add<SharkMouth>(
        SharkMouth::Wiring{.collider = mouthPlace.Add<SphereCollider>(Vec3(0), 0.5f), .checkInterval = 1});

    Object& sensorPlace = root.AddChild("sensor");
    sensorPlace.Transform().SetLocalPosition({0, 0, SHARK_LENGTH / 2});
    // The offsets start from the nose, so the first one lies 1 + 1.5 = 2.5 ahead of the shark's
    // centre. The other two mirror each other, 1.5 to either side and 0.5 ahead. The shark's own
    // root is on the ignore list because its body box begins right behind the sensor.
    auto& sensor = sensorPlace.Add<SharkSensor>(
        SharkSensor::Wiring{.sharkSizeType = size,
                            .forwardSensors = {SharkSensor::ForwardSensorInfo({0, 0, 1.5f}, 0.5f),
                                               SharkSensor::ForwardSensorInfo({1.5f, 0, 0.5f}, 0.5f),
                                               SharkSensor::ForwardSensorInfo({-1.5f, 0, 0.5f}, 0.5f)},
                            .ignoreObjects = {&root}});

    root.Add<SharkView>(SharkView::Wiring{.sharkType = type,
                                          .animator = animator,
                                          .mouth = mouth,
                                          .sensor = sensor,
                                          .rigidbody = rigidbody,
                                          .boxCollider = body,
                                          .biteCameraParent = mouthPlace.Transform(),
                                          .sharkSizeType = size,
                                          .moveSpeed = 1.5f,
                                          .rotationDamping = 1});
}

} // namespace

AquariumTest::AquariumTest() {
    // The layers must be defined before the Home world is built, as `BuildHomeWorld` already asks
    // for `Layer::Fish()`.
    Layers::Define({LayerName::Default, LayerName::UI, LayerName::Unit, LayerName::Ground, LayerName::Feed,
                    LayerName::FeedFragment, LayerName::Mouth, LayerName::Obstacle, LayerName::Fish});
    RegisterArea("0", {});
    RegisterShark(SharkType::BlueShark, SharkSizeType::Medium);
    RegisterShark(SharkType::SawShark, SharkSizeType::Small);
    RegisterShark(SharkType::GreatWhiteShark, SharkSizeType::Large);
    Template("Home", BuildHomeWorld).Instantiate();
}

void AquariumTest::RegisterArea(const std::string& suffix, TestAreaOptions options) {
    // The builder captures the options by value, because it outlives this call and may run
    // whenever the area is instantiated.
    Template::Register(std::string(ResourcePath::AREA_SETTING_ROOT) + suffix,
                       [options](Object& root) { BuildArea(root, options); });
}

void AquariumTest::RegisterShark(SharkType type, SharkSizeType size) {
    Template::Register(Format("{0}{1}", ResourcePath::SHARK_ROOT, static_cast<int>(type)),
                       [type, size](Object& root) { BuildShark(root, type, size); });
}

std::shared_ptr<UserSharkData> AquariumTest::AddRecord(SharkType type, std::int64_t ageSeconds) {
    // The age is turned into a time of birth: when the time is 1'800'000'000, an age of 3600 gives
    // 1'799'996'400. The species must be in the shark master, as the result of `Find` is
    // dereferenced at once.
    return UserData::Instance().GetCurrentArea()->AddShark(*MasterData::SharkMaster().Find(type),
                                                           TimeProvider::UnixTimeNow() - ageSeconds, "");
}

SharkView& AquariumTest::AddShark(SharkType type, std::int64_t ageSeconds) {
    // The record joins the current area before the view is made, so it stays in the user data even
    // when the manager gives no view and this throws.
    SharkView* view = Sharks().AddShark(AddRecord(type, ageSeconds));
    if (!view)
        throw std::logic_error("No view for a test shark");
    return *view;
}

GameService& AquariumTest::Service() {
    // Relies on the Home world from the constructor, whose root holds the `GameService`.
    return *GameService::Instance();
}

FeedManager& AquariumTest::Feed() {
    return GameService::FeedManager();
}

FishSchool& AquariumTest::School() {
    return Feed().Fishes();
}

SharkManager& AquariumTest::Sharks() {
    return GameService::SharkManager();
}

CameraController& AquariumTest::Cameras() {
    return GameService::CameraController();
}

Object& AquariumTest::Background(std::string_view name) {
    // The name must exist in the scene, such as "deco1" or "waterSurface", since the result is
    // dereferenced directly. The search starts at the scene root and is not limited to the
    // background's children.
    return *Stage::SceneRoot().FindByName(name);
}

} // namespace Vantor
