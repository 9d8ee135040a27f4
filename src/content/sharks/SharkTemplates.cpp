#include "content/sharks/SharkTemplates.h"

#include "content/sharks/SharkModel.h"
#include "content/sharks/SharkMotion.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/Layer.h"
#include "framework/core/ResourcePath.h"
#include "world/SharkMouth.h"
#include "world/SharkSensor.h"
#include "world/SharkView.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <memory>

namespace Vantor {
namespace {

using Engine::Vec3;
using Sharks::LOD_COUNT;

/// How a species behaves in the tank, apart from its looks.
struct Temperament {
    SharkSizeType size;
    bool bites;
    /// Metres per second, and the share of the way to its heading that it turns in a second.
    float speed;
    float turning;
    /// Kilograms.
    float mass;
};

Temperament TemperamentOf(SharkType type) {
    switch (type) {
    case SharkType::BlueShark:
        return {SharkSizeType::Medium, true, 1.1f, 0.45f, 150};
    case SharkType::HammerHeadShark:
        return {SharkSizeType::Medium, true, 1.0f, 0.4f, 300};
    case SharkType::TigerShark:
        return {SharkSizeType::Medium, true, 0.95f, 0.35f, 600};
    case SharkType::SawShark:
        return {SharkSizeType::Small, false, 0.55f, 0.55f, 9};
    case SharkType::GreatWhiteShark:
        return {SharkSizeType::Large, true, 1.25f, 0.28f, 1600};
    // A wandering shark takes a new target every 10 s, two body lengths off: a whale shark slower than this would
    // only circle where it is once it is grown.
    case SharkType::WhaleShark:
        return {SharkSizeType::Large, false, 2.0f, 0.2f, 15000};
    case SharkType::BullShark:
        return {SharkSizeType::Medium, true, 0.9f, 0.4f, 230};
    case SharkType::Megalodon:
        return {SharkSizeType::Large, true, 1.5f, 0.14f, 50000};
    case SharkType::None:
        break;
    }
    throw std::invalid_argument(fmt::format("There is no shark of type {}", static_cast<int>(type)));
}

/// One species' meshes, texture and measures, made when its template is first built and shared by every instance.
struct Assets {
    std::vector<Engine::MeshRenderer::Lod> body;
    std::vector<Engine::MeshRenderer::Lod> jaw;
    std::shared_ptr<const Engine::Material> material;
    /// The same, casting no shadow: the jaw hangs under the head, whose shadow covers its own.
    std::shared_ptr<const Engine::Material> jawMaterial;
    Sharks::SharkModel measures;
};

std::map<SharkType, Assets>& Made() {
    static std::map<SharkType, Assets> made;
    return made;
}

/// Models under way on threads of their own. A model is plain data, so only its making leaves the main thread.
std::map<SharkType, std::future<Sharks::SharkModel>>& Pending() {
    static std::map<SharkType, std::future<Sharks::SharkModel>> pending;
    return pending;
}

Sharks::SharkModel TakeOrBuildModel(SharkType type) {
    if (const auto found = Pending().find(type); found != Pending().end()) {
        std::future<Sharks::SharkModel> model = std::move(found->second);
        Pending().erase(found);
        return model.get();
    }
    return Sharks::BuildSharkModel(Sharks::ShapeOf(type));
}

const Assets& AssetsOf(SharkType type) {
    std::map<SharkType, Assets>& made = Made();
    if (const auto found = made.find(type); found != made.end())
        return found->second;

    Sharks::SharkModel model = TakeOrBuildModel(type);
    Assets assets;
    for (int level = 0; level < LOD_COUNT; ++level) {
        const auto index = static_cast<std::size_t>(level);
        const float height = Sharks::LOD_SCREEN_HEIGHTS[index];
        Sharks::MeshData& body = model.body[index];
        Sharks::MeshData& jaw = model.jaw[index];
        assets.body.push_back(
            {std::make_shared<const Engine::Mesh>(std::move(body.vertices), std::move(body.indices)), height});
        assets.jaw.push_back(
            {std::make_shared<const Engine::Mesh>(std::move(jaw.vertices), std::move(jaw.indices)), height});
    }
    assets.material = std::make_shared<const Engine::Material>(Engine::Material{
        .kind = Engine::Material::Kind::Skin,
        .texture = std::make_shared<const Engine::Texture>(std::move(model.skin),
                                                           Engine::TextureOptions{.dropPixelsOnUpload = true}),
        .gloss = 0.3f,
    });
    Engine::Material jawMaterial = *assets.material;
    jawMaterial.castsShadow = false;
    assets.jawMaterial = std::make_shared<const Engine::Material>(std::move(jawMaterial));
    model.skin = {};
    assets.measures = std::move(model);
    return made.emplace(type, std::move(assets)).first->second;
}

/// The share of the screen's width that the body at rest takes in the close-up: the rest is room for the swing of its
/// tail and for the head, which comes a little nearer the camera than the tail.
constexpr float FOCUS_FILL = 0.72f;

/// The close-up camera's distance, from which it sees the whole of a shark of these bounds from the side, on a screen
/// of `FOCUS_ASPECT`. A narrower screen is seen from farther back, so that it holds as much across, and a wider one as
/// `FOCUS_ASPECT`, since the panels above and below the shark would cover a nearer one.
float FramingDistance(const Engine::Bounds& body) {
    const float halfWidth = std::tan(glm::radians(FOCUS_FIELD_OF_VIEW * 0.5f)) * FOCUS_ASPECT;
    const float distance = 0.5f * body.Size().z / (FOCUS_FILL * halfWidth);
    return distance * FOCUS_ASPECT / std::min(Engine::Camera::Aspect(), FOCUS_ASPECT);
}

Engine::Quat LookAlong(Vec3 forward) {
    return glm::quatLookAtLH(glm::normalize(forward), Vec3(0, 1, 0));
}

} // namespace

void BuildShark(Engine::Object& root, SharkType type) {
    const Sharks::SharkShape& shape = Sharks::ShapeOf(type);
    const Assets& assets = AssetsOf(type);
    const Sharks::SharkModel& measures = assets.measures;
    const Temperament temperament = TemperamentOf(type);
    const float length = shape.length;
    const int unit = Layer::Unit();
    root.SetLayer(unit);

    Engine::Object& body = root.AddChild("body");
    body.SetLayer(unit);
    auto& bodySkin = body.Add<Engine::MeshRenderer>(assets.body, assets.material);
    Engine::Object& jaw = body.AddChild("jaw");
    jaw.SetLayer(unit);
    jaw.Transform().SetLocalPosition(measures.hinge);
    auto& jawSkin = jaw.Add<Engine::MeshRenderer>(assets.jaw, assets.jawMaterial);

    Engine::Object& mouth = body.AddChild("mouth");
    mouth.SetLayer(Layer::Mouth());
    mouth.Transform().SetLocalPosition(measures.mouth);
    auto& mouthSphere = mouth.Add<Engine::SphereCollider>(Vec3(0), measures.mouthRadius * 1.15f);
    mouthSphere.SetTrigger(true);
    auto& sharkMouth = mouth.Add<SharkMouth>(SharkMouth::Wiring{.collider = mouthSphere});

    // In front of the open jaws and a little below them, looking in past the teeth, and far enough ahead of the snout
    // that the lunge and the shaking of the head never bring it to the camera. It hangs from the root and not from
    // the body, so that the head comes at the camera instead of carrying it along.
    Engine::Object& biteCamera = root.AddChild("biteCameraParent");
    const Vec3 bitePlace{0, measures.mouth.y - 0.3f * measures.mouthRadius,
                         std::max(measures.mouth.z + 2.6f * measures.mouthRadius, measures.snout.z + 0.08f * length)};
    biteCamera.Transform().SetLocalPosition(bitePlace);
    biteCamera.Transform().SetLocalRotation(
        LookAlong(measures.mouth - Vec3(0, 0.1f * measures.mouthRadius, 0) - bitePlace));

    // The middle of the body, snout to tail, so that the close-up centres the whole shark.
    const Engine::Bounds& bodyBounds = assets.body.front().mesh->Bounds();
    Engine::Object& lookTarget = body.AddChild("lookTarget");
    lookTarget.Transform().SetLocalPosition(Vec3(0, bodyBounds.Center().y, bodyBounds.Center().z));

    // The probes start at the snout: straight ahead first, then to either side, up and down.
    Engine::Object& sensor = root.AddChild("sensor");
    sensor.Transform().SetLocalPosition(measures.snout);
    const float reach = 0.35f * length;
    const float probe = 0.12f * length;
    std::vector<SharkSensor::ForwardSensorInfo> probes;
    for (const Vec3 direction : {Vec3(0, 0, 1), Vec3(0.8f, 0, 0.6f), Vec3(-0.8f, 0, 0.6f), Vec3(0, 0.6f, 0.8f),
                                 Vec3(0, -0.6f, 0.8f), Vec3(0.7f, 0.3f, 0.65f), Vec3(-0.7f, -0.3f, 0.65f)})
        probes.emplace_back(glm::normalize(direction) * reach, probe);
    auto& sharkSensor = sensor.Add<SharkSensor>(SharkSensor::Wiring{
        .sharkSizeType = temperament.size,
        .forwardSensors = std::move(probes),
        .ignoreObjects = {&root, &body, &jaw, &mouth},
    });

    auto& rigidbody = root.Add<Engine::Rigidbody>(Engine::Rigidbody::Options{
        .mass = temperament.mass,
        .drag = 0.6f,
        .angularDrag = 4,
        .useGravity = false,
        .freezeRotation = true,
    });
    const Vec3 trunk = measures.trunkSize;
    auto& box = root.Add<Engine::BoxCollider>(Vec3(0), Vec3(trunk.x, trunk.y, length));

    auto& motion = root.Add<Sharks::SharkMotion>(Sharks::SharkMotion::Wiring{
        .body = body.Transform(),
        .jaw = jaw.Transform(),
        .skins = {&bodySkin, &jawSkin},
        .length = length,
        .gape = shape.mouth.gape,
    });
    auto& animator = root.Add<Engine::Animator>(Sharks::SharkMotion::States(shape.mouth.gape),
                                                [&motion](const Engine::AnimationPose& pose) { motion.Apply(pose); });

    root.Add<SharkView>(SharkView::Wiring{
        .sharkType = type,
        .animator = animator,
        .mouth = sharkMouth,
        .sensor = sharkSensor,
        .rigidbody = rigidbody,
        .boxCollider = box,
        .biteCameraParent = biteCamera.Transform(),
        .lookTarget = &lookTarget.Transform(),
        .sharkSizeType = temperament.size,
        .moveSpeed = temperament.speed,
        .rotationDamping = temperament.turning,
        .canBiteCamera = temperament.bites,
        .defaultCameraDistance = FramingDistance(bodyBounds),
        .cameraDistanceMin = 0.6f * length,
        .cameraDistanceMax = 4.5f * length,
    });
}

void PrepareSharkModels(const std::vector<SharkType>& types) {
    for (const SharkType type : types) {
        const Sharks::SharkShape* shape = Sharks::FindShape(type);
        if (!shape || Made().contains(type) || Pending().contains(type))
            continue;
        Pending().emplace(type, std::async(std::launch::async, [shape] { return Sharks::BuildSharkModel(*shape); }));
    }
}

bool IsSharkModelReady(SharkType type) {
    if (Made().contains(type))
        return true;
    const auto pending = Pending().find(type);
    return pending != Pending().end() && pending->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ReleaseSharkModel(SharkType type) {
    // Every part of a shark holds the material, so the model's own hold is the last one when no shark is left.
    if (const auto found = Made().find(type); found != Made().end() && found->second.material.use_count() == 1)
        Made().erase(found);
}

void RegisterSharks() {
    for (const Sharks::SharkShape& shape : Sharks::SharkShapes()) {
        const SharkType type = shape.type;
        Engine::Template::Register(fmt::format("{}{}", ResourcePath::SHARK_ROOT, static_cast<int>(type)),
                                   [type](Engine::Object& root) { BuildShark(root, type); });
    }
}

} // namespace Vantor
