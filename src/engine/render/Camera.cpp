/*
 * Turns the object's pose and the camera's options into view and projection matrices, converts
 * points between screen and world with them, and leaves the drawing to the shared `WorldPainter`.
 * The matrices are worked out anew on each call, so a moved object or a changed resolution counts
 * at once. Clip depth runs from -1 at the near plane to 1 at the far one, which `ScreenPointToRay`
 * relies on.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldPainter.h"
#include "engine/services/Device.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <limits>

namespace Engine {
namespace {

const std::shared_ptr<const WaterMaterial>& DefaultWater() {
    static const auto water = std::make_shared<const WaterMaterial>();
    return water;
}

const RenderPipelineAsset& PipelineInForce() {
    static const RenderPipelineAsset fallback{.name = "Default"};
    const auto& pipeline = RenderPipeline::Default();
    return pipeline ? *pipeline : fallback;
}

} // namespace

Camera::Camera(Options options) : _options(options), _water(DefaultWater()) {
    // Behind every canvas.
    SetDrawOrder({.layer = std::numeric_limits<int>::min()});
}

void Camera::SetWater(std::shared_ptr<const WaterMaterial> water) {
    // Null brings back the default water, so `_water` is never empty.
    if (!water)
        water = DefaultWater();
    _water = std::move(water);
}

glm::mat4 Camera::ViewMatrix() const {
    const Engine::Transform& transform = Object().Transform();
    // The object's scale is left out, so it cannot stretch the view.
    return glm::inverse(glm::translate(glm::mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation()));
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(_options.fieldOfView), Aspect(), _options.nearPlane, _options.farPlane);
}

float Camera::Aspect() {
    const Size resolution = Device::Current().Resolution();
    return resolution.height > 0 ? static_cast<float>(resolution.width) / static_cast<float>(resolution.height) : 1;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    // Maps pixels to -1..1: x = 400 on a screen 1600 wide gives 0.25 * 2 - 1 = -0.5.
    const Vec2 ndc = screenPoint / Device::Current().Resolution().AsVec2() * 2.0f - 1.0f;
    const glm::mat4 toWorld = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const Vec4 near = toWorld * Vec4(ndc, -1, 1);
    const Vec4 far = toWorld * Vec4(ndc, 1, 1);
    // The ray starts on the near plane, not at the camera's position.
    const Vec3 origin = Vec3(near) / near.w;
    return {.origin = origin, .direction = glm::normalize(Vec3(far) / far.w - origin)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(worldPoint, 1);
    // Behind the camera `w` is negative and the point comes out mirrored, so callers should check
    // the sign of z first.
    const Vec2 ndc = Vec2(clip) / clip.w;
    const float ahead = glm::dot(worldPoint - Object().Transform().Position(), Object().Transform().Forward());
    return {(ndc * 0.5f + 0.5f) * Device::Current().Resolution().AsVec2(), ahead};
}

void Camera::Draw(const DrawContext& context) {
    Renderer::Current().Shared<WorldPainter>().Paint(*this, PipelineInForce(), context);
}

} // namespace Engine
