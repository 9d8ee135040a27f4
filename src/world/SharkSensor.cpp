/*
 * Answers whether a shark may swim a given way by testing a ray and a sphere per entry against the
 * physics world. Both public checks take the sensor's current axes and go through the same probe,
 * which gathers nearby colliders in one query, tests their shapes, and lets the blocking rule
 * decide on those that are hit. The buffers are members reused by each probe. Initialization must
 * come first: it fills in the distances and the list of ignored objects.
 */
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
    // The binary search in `Blocks` relies on this order. Sorting a copy leaves the wired list as
    // it was.
    std::ranges::sort(_ignoreHash);
    for (ForwardSensorInfo& sensor : _forwardSensors)
        sensor._distance = glm::length(sensor._offset);
}

bool SharkSensor::CheckForwardMovement(bool sharksBlock) {
    Engine::Vec3 direction{0};
    // An empty list of entries makes `at` throw `std::out_of_range`.
    return Probe(_forwardSensors.at(0), CurrentAxes(sharksBlock), direction);
}

SharkSensor::Axes SharkSensor::CurrentAxes(bool sharksBlock) const {
    const Engine::Transform& self = Transform();
    const Engine::Quat rotation = self.Rotation();
    return {.origin = self.Position(),
            .forward = rotation * Engine::Vec3(0, 0, 1),
            .right = rotation * Engine::Vec3(1, 0, 0),
            .up = rotation * Engine::Vec3(0, 1, 0),
            .layerMask = sharksBlock ? ValidationTargetLayerMask()
                                     : static_cast<std::uint32_t>(LayerMask::Ground() | LayerMask::Obstacle())};
}

bool SharkSensor::Probe(const ForwardSensorInfo& sensor, const Axes& axes, Engine::Vec3& direction) {
    const Engine::Vec3 offset = sensor._offset;
    // The offset is not scaled, but the ray's reach and the sphere's radius are. For offset (0, 0,
    // 3), radius 1 and scale 2, the ray runs 6 m, while the sphere of radius 2 stays centred 3 m
    // ahead.
    const Engine::Vec3 tip = axes.origin + axes.forward * offset.z + axes.up * offset.y + axes.right * offset.x;
    const Engine::Vec3 toTip = tip - axes.origin;
    const float length = glm::length(toTip);
    // An entry without offset has no direction to normalize; the zero vector marks that, and only
    // its sphere is tested.
    const Engine::Vec3 way = length > 0.00001f ? toTip / length : Engine::Vec3(0);
    const float reach = _scale * sensor._distance;
    const float radius = _scale * sensor._radius;

    // The ray and the sphere search the world once, for whatever meets the bounds of either, and then test those.
    const Engine::Vec3 end = axes.origin + way * reach;
    const int found = Engine::Physics::OverlapBoundsNonAlloc(glm::min(glm::min(axes.origin, end), tip - radius),
                                                             glm::max(glm::max(axes.origin, end), tip + radius),
                                                             _candidateBuffer, axes.layerMask);
    // A full buffer cannot tell whether more colliders were left out, so its contents are not
    // relied on and the ray and sphere are queried separately.
    if (found == static_cast<int>(_candidateBuffer.size()))
        return ProbeApart(axes.origin, way, reach, tip, radius, axes.layerMask, direction);
    const bool hasRay = reach > 0 && way != Engine::Vec3(0);
    for (int candidate = 0; candidate < found; ++candidate) {
        Engine::Collider& collider = *_candidateBuffer[candidate];
        // Shape tests come first, so that the climb through the parents in `Blocks` is made only
        // for colliders really touched. The ray's hit is needed only as a yes or no, so the first
        // slot serves as scratch space.
        if ((collider.OverlapsSphere(tip, radius) ||
             (hasRay && collider.Raycast(axes.origin, way, reach, _hitBuffer[0]))) &&
            Blocks(collider))
            return false;
    }
    direction = way;
    return true;
}

bool SharkSensor::ProbeApart(Engine::Vec3 origin, Engine::Vec3 way, float reach, Engine::Vec3 tip, float radius,
                             std::uint32_t layerMask, Engine::Vec3& direction) {
    const int hits = Engine::Physics::RaycastNonAlloc(origin, way, _hitBuffer, reach, layerMask);
    for (int hit = 0; hit < hits; ++hit)
        if (Blocks(*_hitBuffer[hit].collider))
            return false;

    const int overlaps = Engine::Physics::OverlapSphereNonAlloc(tip, radius, _colliderBuffer, layerMask);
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
    // The classes compare by value: for a Medium sensor (2), a Small shark (1) lets it pass, while
    // Medium and Large block. A unit with no shark above it blocks like the ground.
    if (object.Layer() == Layer::Unit())
        if (const SharkView* shark = object.FindInParents<SharkView>())
            return shark->SharkSizeType() >= _sharkSizeType;
    return true;
}

} // namespace Vantor
