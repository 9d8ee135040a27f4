#include "content/screens/ShopIcons.h"

#include "content/sharks/SharkShape.h"
#include "engine/core/Object.h"
#include "engine/core/Stage.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Snapshot.h"
#include "framework/core/ResourcePath.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Vantor::ShopIcons {
namespace {

using Engine::Bitmap;
using Engine::Vec3;

constexpr Engine::Size ICON{320, 200};
/// Drawn at this many times the size in each direction, and shrunk: smooth edges for the cut-out.
constexpr int SUPERSAMPLE = 2;
/// Far below every tank, where the studio's camera sees nothing but the one shark.
constexpr Vec3 STUDIO{0, -5000, 0};
/// Vertical, in degrees: narrow, so that a shark looks as it does from across the tank.
constexpr float FIELD_OF_VIEW = 18;
/// How much more than a body length the picture is wide.
constexpr float MARGIN = 1.06f;
/// The least difference, of 255, between a shot with the shark and one without that counts as the shark.
constexpr int EDGE_THRESHOLD = 4;

/// Clear, bright water, with caustics on the shark's back.
std::shared_ptr<const Engine::WaterMaterial> StudioWater() {
    auto water = std::make_shared<Engine::WaterMaterial>();
    water->fogDensity = 0.003f;
    water->absorption *= 0.15f;
    water->lightShafts = 0;
    water->lightDepth = 8;
    return water;
}

/// The species' meshes at their finest, still, a body length of 1 long, under `parent`.
Engine::Object& CopyModel(Engine::Object& source, Engine::Object& parent, float length) {
    Engine::Object& model = parent.AddChild("model");
    model.Transform().SetPosition(STUDIO);
    model.Transform().SetLocalScale(Vec3(1 / length));
    for (const Engine::MeshRenderer* renderer : source.FindAll<Engine::MeshRenderer>()) {
        const Engine::Transform& from = renderer->Object().Transform();
        Engine::Object& copy = model.AddChild(renderer->Object().Name());
        copy.SetLayer(renderer->Object().Layer());
        copy.Transform().SetLocalPosition(from.Position() - source.Transform().Position());
        copy.Transform().SetLocalRotation(from.Rotation());
        copy.Add<Engine::MeshRenderer>(renderer->Lods().front().mesh, renderer->Material());
    }
    return model;
}

/// The pixels of `withShark` that differ from `water`, shrunk by `SUPERSAMPLE`; the rest is clear.
Bitmap CutOut(const Bitmap& withShark, const Bitmap& water) {
    Bitmap icon = Bitmap::Blank(ICON);
    const auto at = [&](const Bitmap& picture, int x, int y) {
        return picture.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * picture.size.width + x) * Bitmap::CHANNELS;
    };
    for (int y = 0; y < ICON.height; ++y) {
        for (int x = 0; x < ICON.width; ++x) {
            int covered = 0;
            std::array<int, 3> sum{};
            for (int dy = 0; dy < SUPERSAMPLE; ++dy) {
                for (int dx = 0; dx < SUPERSAMPLE; ++dx) {
                    const auto shark = at(withShark, x * SUPERSAMPLE + dx, y * SUPERSAMPLE + dy);
                    const auto clear = at(water, x * SUPERSAMPLE + dx, y * SUPERSAMPLE + dy);
                    int difference = 0;
                    for (int channel = 0; channel < 3; ++channel)
                        difference = std::max(difference, std::abs(int{shark[channel]} - int{clear[channel]}));
                    if (difference < EDGE_THRESHOLD)
                        continue;
                    ++covered;
                    for (int channel = 0; channel < 3; ++channel)
                        sum[static_cast<std::size_t>(channel)] += shark[channel];
                }
            }
            const auto pixel =
                icon.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * ICON.width + x) * Bitmap::CHANNELS;
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] =
                    static_cast<std::uint8_t>(covered ? sum[static_cast<std::size_t>(channel)] / covered : 0);
            pixel[3] = static_cast<std::uint8_t>(covered * 255 / (SUPERSAMPLE * SUPERSAMPLE));
        }
    }
    return icon;
}

/// The picture of the species, drawn with `water` as what the camera sees without it.
Bitmap DrawIcon(Engine::Object& studio, Engine::Camera& camera, SharkType type, const Bitmap& water) {
    // Built out of sight, where none of its hooks but creation run, and copied as a still model.
    Engine::Object& unseen = studio.AddChild("unseen");
    unseen.SetActive(false);
    Engine::Object& shark =
        Engine::Template::Load(fmt::format("{}{}", ResourcePath::SHARK_ROOT, static_cast<int>(type)))
            .Instantiate(unseen);
    Engine::Object& model = CopyModel(shark, studio, Sharks::ShapeOf(type).length);
    unseen.Destroy();
    const Bitmap withShark = Engine::DrawSnapshot(camera, {ICON.width * SUPERSAMPLE, ICON.height * SUPERSAMPLE});
    model.SetActive(false);
    model.Destroy();
    return CutOut(withShark, water);
}

std::shared_ptr<const Engine::SpriteAtlas> DrawAll() {
    Engine::Object& studio = Engine::Stage::SceneRoot().AddChild("sharkIconStudio");
    // Inactive, so that the screen never draws it: the snapshots draw it by hand.
    Engine::Object& eye = studio.AddChild("camera");
    auto& camera = eye.Add<Engine::Camera>(
        Engine::Camera::Options{.fieldOfView = FIELD_OF_VIEW, .nearPlane = 0.1f, .farPlane = 50});
    eye.SetActive(false);
    camera.SetWater(StudioWater());
    camera.SetWaterSurfaceY(STUDIO.y + 1.5f);

    // From the shark's right, above and a little ahead, so that the snout points right and the head's shape shows.
    const float halfWidth = std::tan(glm::radians(FIELD_OF_VIEW / 2)) * Engine::Camera::Aspect();
    const float distance = MARGIN / 2 / halfWidth;
    const Vec3 toCamera = glm::normalize(Vec3(1, 0.5f, 0.3f));
    eye.Transform().SetPosition(STUDIO + Vec3(0, 0, 0.04f) + toCamera * distance);
    eye.Transform().SetRotation(glm::quatLookAtLH(-toCamera, Vec3(0, 1, 0)));

    // Every species is the same length here, so one picture of the water serves them all.
    const Bitmap water = Engine::DrawSnapshot(camera, {ICON.width * SUPERSAMPLE, ICON.height * SUPERSAMPLE});
    std::vector<Engine::SpriteAtlas::Source> icons;
    for (const Sharks::SharkShape& shape : Sharks::SharkShapes())
        icons.push_back(
            {fmt::format("shark_icon_{}", static_cast<int>(shape.type)), DrawIcon(studio, camera, shape.type, water)});
    studio.Destroy();
    return std::make_shared<const Engine::SpriteAtlas>(icons);
}

} // namespace

std::shared_ptr<const Engine::SpriteAtlas> SharkIconAtlas() {
    static const std::shared_ptr<const Engine::SpriteAtlas> atlas = DrawAll();
    return atlas;
}

} // namespace Vantor::ShopIcons
