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
#include <cmath>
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
std::shared_ptr<const Engine::WaterMaterial> StudioWater(float length) {
    auto water = std::make_shared<Engine::WaterMaterial>();
    water->fogDensity = 0.003f;
    water->absorption *= 0.15f;
    water->lightShafts = 0;
    water->lightDepth = 8 * length;
    return water;
}

/// The species' meshes at their finest, in a pose of their own under `parent`.
void CopyModel(Engine::Object& source, Engine::Object& parent) {
    for (const Engine::MeshRenderer* renderer : source.FindAll<Engine::MeshRenderer>()) {
        const Engine::Transform& from = renderer->Object().Transform();
        Engine::Object& copy = parent.AddChild(renderer->Object().Name());
        copy.SetLayer(renderer->Object().Layer());
        copy.Transform().SetPosition(STUDIO + from.Position() - source.Transform().Position());
        copy.Transform().SetRotation(from.Rotation());
        copy.Add<Engine::MeshRenderer>(renderer->Lods().front().mesh, renderer->Material());
    }
}

/// The pixels of `withShark` that differ from `water`, shrunk by `SUPERSAMPLE`; the rest is clear.
Bitmap CutOut(const Bitmap& withShark, const Bitmap& water, int top) {
    Bitmap icon = Bitmap::Blank(ICON);
    const auto at = [&](const Bitmap& picture, int x, int y) {
        return picture.pixels.begin() +
               (static_cast<std::ptrdiff_t>(top + y) * picture.size.width + x) * Bitmap::CHANNELS;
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

Bitmap DrawIcon(Engine::Object& studio, Engine::Camera& camera, SharkType type) {
    const float length = Sharks::ShapeOf(type).length;
    camera.SetWater(StudioWater(length));
    camera.SetWaterSurfaceY(STUDIO.y + 1.5f * length);

    // Built out of sight, where none of its hooks but creation run, and copied as a still model.
    Engine::Object& unseen = studio.AddChild("unseen");
    unseen.SetActive(false);
    Engine::Object& shark =
        Engine::Template::Load(fmt::format("{}{}", ResourcePath::SHARK_ROOT, static_cast<int>(type)))
            .Instantiate(unseen);
    Engine::Object& model = studio.AddChild("model");
    CopyModel(shark, model);
    unseen.Destroy();

    // From the shark's right, a little above and ahead, so that the snout points right and the back shows.
    const float screenAspect = Engine::Camera::Aspect();
    const float halfWidth = std::tan(glm::radians(FIELD_OF_VIEW / 2)) * screenAspect;
    const float distance = MARGIN * length / 2 / halfWidth;
    const Vec3 middle = STUDIO + Vec3(0, 0, 0.04f * length);
    const Vec3 toCamera = glm::normalize(Vec3(1, 0.5f, 0.3f));
    camera.Transform().SetPosition(middle + toCamera * distance);
    camera.Transform().SetRotation(glm::quatLookAtLH(-toCamera, Vec3(0, 1, 0)));

    const int width = ICON.width * SUPERSAMPLE;
    const int bandHeight = ICON.height * SUPERSAMPLE;
    const int height = std::max(bandHeight, static_cast<int>(std::lround(static_cast<float>(width) / screenAspect)));
    const Bitmap withShark = Engine::DrawSnapshot(camera, {width, height});
    model.SetActive(false);
    const Bitmap water = Engine::DrawSnapshot(camera, {width, height});
    model.Destroy();
    return CutOut(withShark, water, (height - bandHeight) / 2);
}

std::shared_ptr<const Engine::SpriteAtlas> DrawAll() {
    Engine::Object& studio = Engine::Stage::SceneRoot().AddChild("sharkIconStudio");
    // Inactive, so that the screen never draws it: the snapshots draw it by hand.
    Engine::Object& eye = studio.AddChild("camera");
    auto& camera = eye.Add<Engine::Camera>(
        Engine::Camera::Options{.fieldOfView = FIELD_OF_VIEW, .nearPlane = 0.5f, .farPlane = 400});
    eye.SetActive(false);

    std::vector<Engine::SpriteAtlas::Source> icons;
    for (const Sharks::SharkShape& shape : Sharks::SharkShapes())
        icons.push_back(
            {fmt::format("shark_icon_{}", static_cast<int>(shape.type)), DrawIcon(studio, camera, shape.type)});
    studio.Destroy();
    return std::make_shared<const Engine::SpriteAtlas>(icons);
}

} // namespace

std::shared_ptr<const Engine::SpriteAtlas> SharkIconAtlas() {
    static const std::shared_ptr<const Engine::SpriteAtlas> atlas = DrawAll();
    return atlas;
}

} // namespace Vantor::ShopIcons
