#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>

namespace Engine {

/// A ray in world space; `direction` is of unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// Draws the world as its object sees it, looking along +z with +y up, behind every canvas. It draws the renderers
/// on the layers of its mask, culled by their bounds, through the underwater effect of its water and in the way the
/// render pipeline in force asks for.
class Camera final : public RenderPass {
public:
    struct Options {
        /// Vertical, in degrees.
        float fieldOfView = 50;
        /// In metres.
        float nearPlane = 0.1f;
        float farPlane = 200;
        /// One bit a layer.
        std::uint32_t cullingMask = ~0u;
    };

    explicit Camera(Options options);

    float FieldOfView() const { return _options.fieldOfView; }
    void SetFieldOfView(float degrees) { _options.fieldOfView = degrees; }
    float NearPlane() const { return _options.nearPlane; }
    void SetNearPlane(float metres) { _options.nearPlane = metres; }
    float FarPlane() const { return _options.farPlane; }
    std::uint32_t CullingMask() const { return _options.cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _options.cullingMask = mask; }

    /// The water that the effect shows; the default water until it is set.
    const std::shared_ptr<const WaterMaterial>& Water() const { return _water; }
    void SetWater(std::shared_ptr<const WaterMaterial> water);
    /// The world height of the water's surface; the shafts come down from it and caustics fade below it.
    float WaterSurfaceY() const { return _waterSurfaceY; }
    void SetWaterSurfaceY(float y) { _waterSurfaceY = y; }

    /// From the world to the camera's space, where it looks along +z.
    glm::mat4 ViewMatrix() const;
    /// From the camera's space to GL's clip space, for the screen's aspect.
    glm::mat4 ProjectionMatrix() const;

    /// Width over height of the screen.
    static float Aspect();
    /// From a point of the screen in pixels of `Device::Resolution` (lower left origin) into the world.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    /// To the screen in pixels, and z the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;

    void Draw(const DrawContext& context) override;
    bool DrawsWorld() const override { return true; }

private:
    Options _options;
    std::shared_ptr<const WaterMaterial> _water;
    float _waterSurfaceY = 0;
};

} // namespace Engine
