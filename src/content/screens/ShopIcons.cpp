#include "content/screens/ShopIcons.h"

#include "content/sharks/SharkShape.h"
#include "content/sharks/SharkTemplates.h"
#include "engine/core/Object.h"
#include "engine/core/Stage.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/scene/SceneLoadingView.h"
#include "framework/ui/stack/CanvasStack.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Vantor::ShopIcons {
namespace {

using Engine::Bitmap;
using Engine::Vec3;

constexpr Engine::Size ICON{320, 200};
/// Drawn at this many times the size in each direction, and shrunk: smooth edges for the cut-out.
constexpr int SUPERSAMPLE = 2;
constexpr Engine::Size DRAWN{ICON.width * SUPERSAMPLE, ICON.height* SUPERSAMPLE};
/// Far below every tank, where the studio's camera sees nothing but the one shark.
constexpr Vec3 STUDIO{0, -5000, 0};
/// Vertical, in degrees: narrow, so that a shark looks as it does from across the tank.
constexpr float FIELD_OF_VIEW = 18;
/// Metres from the camera to the middle of the shark, which is scaled to fill the picture from there.
constexpr float DISTANCE = 6;
/// The share of the picture's width or height that the shark's extent takes, whichever it meets first.
constexpr float FILL = 0.97f;
/// The least difference, of 255, between a shot with the shark and one without that counts as the shark.
constexpr int EDGE_THRESHOLD = 4;
/// Frames between two icons drawn ahead of being asked for, so that drawing them never stacks up in one stretch.
constexpr int FRAMES_BETWEEN_ICONS_AHEAD = 6;
/// Unscaled seconds that Home must have been at rest before it starts on the models.
constexpr float REST_BEFORE_WARM_UP = 1.5f;

/// Clear, bright water, with caustics on the shark's back.
std::shared_ptr<const Engine::WaterMaterial> StudioWater() {
    auto water = std::make_shared<Engine::WaterMaterial>();
    water->fogDensity = 0.003f;
    water->absorption *= 0.15f;
    water->lightShafts = 0;
    water->lightDepth = 8;
    return water;
}

/// From the shark's right and a little ahead, so that the snout points right and the head's shape shows; from
/// higher up for a head or a snout whose shape shows only from above.
Vec3 ToCamera(SharkType type) {
    const bool seenFromAbove = type == SharkType::HammerHeadShark || type == SharkType::SawShark;
    return glm::normalize(Vec3(1, seenFromAbove ? 0.75f : 0.45f, 0.3f));
}

/// The species' meshes at their finest, still, under `parent`, with their positions from the model's root.
Engine::Object& CopyModel(Engine::Object& source, Engine::Object& parent) {
    Engine::Object& model = parent.AddChild("model");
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

/// Scales and places `model` so that its bounds, seen from the camera, fill the picture around `target`.
void Frame(Engine::Object& model, Engine::Quat cameraRotation, Vec3 target) {
    Vec3 lowest(std::numeric_limits<float>::max());
    Vec3 highest(std::numeric_limits<float>::lowest());
    std::vector<Vec3> corners;
    for (const Engine::MeshRenderer* renderer : model.FindAll<Engine::MeshRenderer>()) {
        const Engine::Bounds& bounds = renderer->Lods().front().mesh->Bounds();
        const Engine::Transform& part = renderer->Object().Transform();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local((corner & 1 ? bounds.max : bounds.min).x, (corner & 2 ? bounds.max : bounds.min).y,
                             (corner & 4 ? bounds.max : bounds.min).z);
            const Vec3 inModel = part.LocalPosition() + part.LocalRotation() * local;
            corners.push_back(inModel);
            lowest = glm::min(lowest, inModel);
            highest = glm::max(highest, inModel);
        }
    }
    if (corners.empty())
        return;
    const Vec3 middle = (lowest + highest) * 0.5f;
    // Half the extent across the view and up it, in metres at scale 1.
    glm::vec2 reach(0.001f);
    const Engine::Quat toView = glm::inverse(cameraRotation);
    for (const Vec3 corner : corners) {
        const Vec3 seen = toView * (corner - middle);
        reach = glm::max(reach, glm::vec2(std::abs(seen.x), std::abs(seen.y)));
    }
    // The picture is the middle band of a view as wide as the screen's.
    const float halfWidth = std::tan(glm::radians(FIELD_OF_VIEW / 2)) * Engine::Camera::Aspect() * DISTANCE;
    const float halfHeight = halfWidth * static_cast<float>(ICON.height) / static_cast<float>(ICON.width);
    const float scale = FILL * std::min(halfWidth / reach.x, halfHeight / reach.y);
    model.Transform().SetLocalScale(Vec3(scale));
    model.Transform().SetPosition(target - middle * scale);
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

/// What `camera` sees, at `DRAWN` and with hard edges: the cut-out smooths them itself.
Bitmap Seen(Engine::Camera& camera) {
    const std::array<Engine::Camera*, 1> cameras{&camera};
    return Engine::CaptureCameras(cameras, {.size = DRAWN});
}

/// The smallest part of `icon` that holds every pixel that is not clear, with `MARGIN` clear pixels round it, so that
/// the shark fills the sprite and the sprite fills its slot.
Bitmap Cropped(const Bitmap& icon) {
    constexpr int MARGIN = 2;
    int left = icon.size.width, right = -1, top = icon.size.height, bottom = -1;
    for (int y = 0; y < icon.size.height; ++y)
        for (int x = 0; x < icon.size.width; ++x)
            if (icon.pixels[(static_cast<std::size_t>(y) * icon.size.width + x) * Bitmap::CHANNELS + 3] > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return icon;
    left = std::max(0, left - MARGIN);
    top = std::max(0, top - MARGIN);
    right = std::min(icon.size.width - 1, right + MARGIN);
    bottom = std::min(icon.size.height - 1, bottom + MARGIN);
    Bitmap part = Bitmap::Blank({right - left + 1, bottom - top + 1});
    const auto rowBytes = static_cast<std::ptrdiff_t>(part.size.width) * Bitmap::CHANNELS;
    for (int y = top; y <= bottom; ++y)
        std::copy_n(icon.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * icon.size.width + left) * Bitmap::CHANNELS,
                    rowBytes, part.pixels.begin() + (y - top) * rowBytes);
    return part;
}

/// The icons drawn so far and those asked for, for the whole run.
class Studio final : public SharkIconAtlas {
public:
    std::shared_ptr<const Engine::Sprite> GetSprite(std::string_view name) override {
        const std::optional<SharkType> type = TypeNamed(name);
        if (!type)
            return nullptr;
        if (const auto drawn = _icons.find(*type); drawn != _icons.end())
            return drawn->second;
        _asked.insert(*type);
        return nullptr;
    }

    bool IsPending(std::string_view name) const override {
        const std::optional<SharkType> type = TypeNamed(name);
        return type && !_icons.contains(*type);
    }

    bool IsComplete() const { return _icons.size() == Sharks::SharkShapes().size(); }

    /// Draws one icon of those asked for whose model is made, starting those models that are not yet under way; with
    /// `ahead`, one of any other species if none of those is ready. Whether it drew: the first icon seen from a side
    /// takes two frames, one for the clear water from there and one for the shark, so that no frame takes both.
    bool DrawNext(bool ahead) {
        // A host that draws nothing gets no icons.
        if (!Engine::Renderer::IsProvided())
            return false;
        ReleaseDrawnModels();
        std::optional<SharkType> next;
        for (const SharkType type : _asked) {
            Prepare(type);
            if (!next && IsSharkModelReady(type))
                next = type;
        }
        if (!next && ahead)
            for (const Sharks::SharkShape& shape : Sharks::SharkShapes())
                if (!_icons.contains(shape.type) && IsSharkModelReady(shape.type)) {
                    next = shape.type;
                    break;
                }
        if (!next)
            return false;
        if (SeeWaterFirst(*next))
            return true;
        _asked.erase(*next);
        if (_madeHere.contains(*next))
            _drawnModels.push_back(*next);
        // Without smaller copies: smooth filtering shrinks it well enough for the shop, and making them for a size
        // that is no power of two takes a software renderer a tenth of a second.
        _icons.emplace(*next, Engine::Sprite::Whole(std::make_shared<const Engine::Texture>(
                                  Draw(*next), Engine::TextureOptions{.shrinks = false})));
        // The clear water is only for telling the sharks apart from it.
        if (IsComplete())
            _waterSeen.clear();
        return true;
    }

    /// Starts on the model of the first species that has no icon, if nothing has yet. One model at a time, rather
    /// than all at once, holds the memory of one model's making at a time.
    void PrepareAhead() {
        for (const Sharks::SharkShape& shape : Sharks::SharkShapes())
            if (!_icons.contains(shape.type)) {
                Prepare(shape.type);
                return;
            }
    }

    /// Starts on the models of every species that has no icon, each on a thread of its own.
    void PrepareAll() {
        for (const Sharks::SharkShape& shape : Sharks::SharkShapes())
            if (!_icons.contains(shape.type))
                Prepare(shape.type);
    }

    /// The models that only an icon needed go once their studio has gone, at the end of the frame that drew them.
    void ReleaseDrawnModels() {
        for (const SharkType type : _drawnModels)
            ReleaseSharkModel(type);
        _drawnModels.clear();
    }

private:
    /// Starts on the species' model, noting it as one that the studio made when nothing else has made it yet.
    void Prepare(SharkType type) {
        if (!IsSharkModelReady(type))
            _madeHere.insert(type);
        PrepareSharkModels({type});
    }

    static std::optional<SharkType> TypeNamed(std::string_view name) {
        constexpr std::string_view PREFIX = "shark_icon_";
        if (!name.starts_with(PREFIX))
            return std::nullopt;
        int number = 0;
        const std::string_view digits = name.substr(PREFIX.size());
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        const auto& shapes = Sharks::SharkShapes();
        const auto shape = std::ranges::find(shapes, static_cast<SharkType>(number), &Sharks::SharkShape::type);
        return shape == shapes.end() ? std::nullopt : std::optional(shape->type);
    }

    /// The studio's camera, looking at the middle of the studio from the species' side. Inactive, so that the screen
    /// never draws it: the captures draw it by hand.
    Engine::Camera& AddCamera(Engine::Object& studio, SharkType type) const {
        Engine::Object& eye = studio.AddChild("camera");
        auto& camera = eye.Add<Engine::Camera>(
            Engine::Camera::Options{.fieldOfView = FIELD_OF_VIEW, .nearPlane = 0.1f, .farPlane = 50});
        eye.SetActive(false);
        camera.SetWater(_water);
        camera.SetWaterSurfaceY(STUDIO.y + 1.5f);
        const Vec3 toCamera = ToCamera(type);
        eye.Transform().SetPosition(STUDIO + toCamera * DISTANCE);
        eye.Transform().SetRotation(glm::quatLookAtLH(-toCamera, Vec3(0, 1, 0)));
        return camera;
    }

    /// Captures the clear water from the species' side when nothing has yet, and answers whether it did.
    bool SeeWaterFirst(SharkType type) {
        if (_waterSeen.contains(WaterKey(type)))
            return false;
        Engine::Object& studio = Engine::Stage::SceneRoot().AddChild("sharkIconStudio");
        _waterSeen.emplace(WaterKey(type), Seen(AddCamera(studio, type)));
        studio.SetActive(false);
        studio.Destroy();
        return true;
    }

    /// Once the water from its side has been seen.
    Bitmap Draw(SharkType type) {
        Engine::Object& studio = Engine::Stage::SceneRoot().AddChild("sharkIconStudio");
        Engine::Camera& camera = AddCamera(studio, type);
        // Built out of sight, where none of its hooks but creation run, and copied as a still model.
        Engine::Object& unseen = studio.AddChild("unseen");
        unseen.SetActive(false);
        Engine::Object& shark =
            Engine::Template::Load(fmt::format("{}{}", ResourcePath::SHARK_ROOT, static_cast<int>(type)))
                .Instantiate(unseen);
        Engine::Object& model = CopyModel(shark, studio);
        Frame(model, camera.Transform().Rotation(), STUDIO);
        const Bitmap withShark = Seen(camera);
        // Out of every later frame's drawing at once; the objects go at the end of this one.
        studio.SetActive(false);
        studio.Destroy();
        return Cropped(CutOut(withShark, _waterSeen.at(WaterKey(type))));
    }

    /// The clear water is the same for every species seen from the same side through the same pipeline.
    static std::tuple<float, const Engine::RenderPipelineAsset*> WaterKey(SharkType type) {
        return {ToCamera(type).y, Engine::RenderPipeline::Default().get()};
    }

    const std::shared_ptr<const Engine::WaterMaterial> _water = StudioWater();
    std::map<SharkType, std::shared_ptr<const Engine::Sprite>> _icons;
    std::set<SharkType> _asked;
    /// Species whose models the studio started, and those of them whose icons are drawn, to be let go of.
    std::set<SharkType> _madeHere;
    std::vector<SharkType> _drawnModels;
    std::map<std::tuple<float, const Engine::RenderPipelineAsset*>, Bitmap> _waterSeen;
};

Studio& TheStudio() {
    static const std::shared_ptr<Studio> studio = std::make_shared<Studio>();
    return *studio;
}

} // namespace

std::shared_ptr<SharkIconAtlas> SharkIcons() {
    static const std::shared_ptr<SharkIconAtlas> atlas(std::shared_ptr<SharkIconAtlas>(), &TheStudio());
    return atlas;
}

void SharkIconPainter::OnStart() {
    if (_options.drawsAhead)
        TheStudio().PrepareAll();
}

void SharkIconPainter::OnUpdate() {
    Studio& studio = TheStudio();
    if (studio.DrawNext(false) || !_options.drawsAhead)
        return;
    if (_framesToNextAhead > 0)
        --_framesToNextAhead;
    else if (studio.DrawNext(true))
        _framesToNextAhead = FRAMES_BETWEEN_ICONS_AHEAD;
}

void SharkIconWarmUp::OnUpdate() {
    Studio& studio = TheStudio();
    studio.ReleaseDrawnModels();
    if (studio.IsComplete())
        return;
    const bool atRest = Engine::Stage::KeptRoot().FindAll<SceneLoadingView>().empty() &&
                        std::ranges::none_of(Engine::Stage::SceneRoot().FindAll<CanvasStack>(),
                                             [](const CanvasStack* stack) { return stack->HasCanvas(); });
    _restSeconds = atRest ? _restSeconds + Engine::Time::Delta(Engine::TimeMode::Unscaled) : 0;
    if (_restSeconds < REST_BEFORE_WARM_UP)
        return;
    studio.PrepareAhead();
    if (--_framesToNextIcon > 0)
        return;
    if (studio.DrawNext(true))
        _framesToNextIcon = FRAMES_BETWEEN_ICONS_AHEAD;
}

} // namespace Vantor::ShopIcons
