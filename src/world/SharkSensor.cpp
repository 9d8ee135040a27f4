#include "world/SharkSensor.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "framework/core/Layer.h"
#include "world/SharkView.h"

#include <algorithm>

namespace Vantor {

std::uint32_t SharkSensor::ValidationTargetLayerMask() {
    return static_cast<std::uint32_t>(LayerMask::Unit() | LayerMask::Ground() | LayerMask::Obstacle());
}

void SharkSensor::Initialize(float scale) {
    _scale = scale;
    _ignoreHash = _ignoreObjects;
    std::ranges::sort(_ignoreHash);
    for (ForwardSensorInfo& sensor : _forwardSensors)
        sensor._distance = glm::length(sensor._offset);
}

bool SharkSensor::CheckForwardMovement() {
    Engine::Vec3 direction{0};
    return Probe(_forwardSensors.at(0), CurrentAxes(), direction);
}

SharkSensor::Axes SharkSensor::CurrentAxes() const {
    const Engine::Transform& self = Transform();
    return {.origin = self.Position(),
            .forward = self.Forward(),
            .right = self.Right(),
            .up = self.Up(),
            .layerMask = ValidationTargetLayerMask()};
}

bool SharkSensor::Probe(const ForwardSensorInfo& sensor, const Axes& axes, Engine::Vec3& direction) {
    const Engine::Vec3 offset = sensor._offset;
    const Engine::Vec3 tip = axes.origin + axes.forward * offset.z + axes.up * offset.y + axes.right * offset.x;
    const Engine::Vec3 toTip = tip - axes.origin;
    const float length = glm::length(toTip);
    const Engine::Vec3 way = length > 0.00001f ? toTip / length : Engine::Vec3(0);

    const int hits =
        Engine::Physics::RaycastNonAlloc(axes.origin, way, _hitBuffer, _scale * sensor._distance, axes.layerMask);
    for (int hit = 0; hit < hits; ++hit)
        if (Blocks(*_hitBuffer[hit].collider))
            return false;

    const int overlaps =
        Engine::Physics::OverlapSphereNonAlloc(tip, _scale * sensor._radius, _colliderBuffer, axes.layerMask);
    for (int overlap = 0; overlap < overlaps; ++overlap)
        if (Blocks(*_colliderBuffer[overlap]))
            return false;

    direction = way;
    return true;
}

bool SharkSensor::Blocks(const Engine::Collider& collider) const {
    const Engine::Object& object = collider.Object();
    if (std::ranges::binary_search(_ignoreHash, &object))
        return false;
    if (object.Layer() == Layer::Unit())
        if (const SharkView* shark = object.FindInParents<SharkView>())
            return shark->SharkSizeType() >= _sharkSizeType;
    return true;
}

} // namespace Vantor
