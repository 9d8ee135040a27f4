/*
 * Keeps a list of the enabled virtual cameras and works out a smoothed pose for each. `Advance`
 * first eases the position toward the followed target, or the object's own transform, then aims
 * from that eased position. `CameraBrain` advances each listed camera, live or not, so one that
 * becomes live already has a current pose.
 */
#include "engine/rig/VirtualCamera.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

std::vector<VirtualCamera*>& ActiveCameras() {
    static std::vector<VirtualCamera*> active;
    return active;
}

/// The share of the way to cover in `seconds` when most of it takes `damping` seconds.
float Easing(float seconds, float damping) {
    // At `seconds` equal to `damping` this gives 1 - e^-3, about 0.95. Two half steps cover as
    // much as one whole step, so the pace does not depend on the frame rate.
    return damping > 0 ? 1 - std::exp(-3 * seconds / damping) : 1;
}

Quat YawOf(Quat rotation) {
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    return glm::angleAxis(std::atan2(forward.x, forward.z), Vec3(0, 1, 0));
}

} // namespace

VirtualCamera::VirtualCamera(Options options) : _options(options) {}

void VirtualCamera::SetFollow(Engine::Transform* target) {
    _follow.target = target ? &target->Object() : nullptr;
}

void VirtualCamera::SetLookAt(Engine::Transform* target) {
    _aim.target = target ? &target->Object() : nullptr;
}

void VirtualCamera::Snap() {
    // Makes `Advance` take the goals whole; with 0 seconds and damping above 0 it would otherwise
    // not move.
    _isPlaced = false;
    Advance(0);
}

Vec3 VirtualCamera::OrbitOffset(float yawDegrees, float pitchDegrees, float distance) {
    // Pitch is applied first, then yaw: yaw 90, pitch 0 and distance 5 give (-5, 0, 0).
    const Quat turn = glm::angleAxis(glm::radians(yawDegrees), Vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(pitchDegrees), Vec3(1, 0, 0));
    return turn * Vec3(0, 0, -distance);
}

std::span<VirtualCamera* const> VirtualCamera::Active() {
    // A view of the list itself: enabling or disabling a camera while walking it can invalidate
    // the walk.
    return ActiveCameras();
}

void VirtualCamera::OnEnable() {
    ActiveCameras().push_back(this);
    Snap();
}

void VirtualCamera::OnDisable() {
    std::erase(ActiveCameras(), this);
}

void VirtualCamera::Advance(float seconds) {
    const Engine::Transform& own = Transform();
    Vec3 position = own.Position();
    if (const Engine::Object* followed = _follow.target.Get()) {
        const Engine::Transform& target = followed->Transform();
        const Vec3 offset = _follow.inTargetSpace ? YawOf(target.Rotation()) * _follow.offset : _follow.offset;
        position = target.Position() + offset;
    }
    _position = _isPlaced ? glm::mix(_position, position, Easing(seconds, _follow.damping)) : position;

    Quat rotation = own.Rotation();
    if (const Engine::Object* aimed = _aim.target.Get()) {
        const Vec3 toTarget = aimed->Transform().Position() - _position;
        if (glm::dot(toTarget, toTarget) > 1e-8f) {
            // Turned away from the target so that it sits at the screen point.
            const float halfHeight = std::tan(glm::radians(_options.fieldOfView) * 0.5f);
            // With a 90 degree field of view and an aspect of 2, a screen point x of 0.75 gives
            // 0.25 * 2 * 2 = 1: the camera yaws 45 degrees left, which puts the target right of
            // centre.
            const Vec2 fromCentre = (_aim.screenPoint - 0.5f) * 2.0f * Vec2(halfHeight * Camera::Aspect(), halfHeight);
            const Vec3 up = std::abs(glm::normalize(toTarget).y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
            rotation = glm::quatLookAtLH(glm::normalize(toTarget), up) *
                       glm::angleAxis(-std::atan(fromCentre.x), Vec3(0, 1, 0)) *
                       glm::angleAxis(std::atan(fromCentre.y), Vec3(1, 0, 0));
        }
    }
    _rotation = _isPlaced ? glm::slerp(_rotation, rotation, Easing(seconds, _aim.damping)) : rotation;
    _isPlaced = true;
}

} // namespace Engine
