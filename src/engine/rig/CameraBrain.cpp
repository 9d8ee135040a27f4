#include "engine/rig/CameraBrain.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {
namespace {

/// How far above the camera the ground check starts, in metres: what lies higher is taken for a roof.
constexpr float GROUND_SEARCH = 30;

struct Shake {
    CameraImpulse::Options options;
    double start = 0;
};

std::vector<Shake>& Shakes() {
    static std::vector<Shake> shakes = [] {
        std::vector<Shake> reserved;
        reserved.reserve(8);
        return reserved;
    }();
    return shakes;
}

/// Each running shake's tremor now, unit-sized and decaying, along three axes that do not move in step.
template <class Add>
void ForEachTremor(Add&& add) {
    const double now = Time::Now();
    std::erase_if(Shakes(), [now](const Shake& shake) { return now - shake.start >= shake.options.seconds; });
    for (const Shake& shake : Shakes()) {
        const auto age = static_cast<float>(now - shake.start);
        const float fade = 1 - age / shake.options.seconds;
        const float turn = 2 * std::numbers::pi_v<float> * shake.options.frequency * age;
        add(shake.options, fade * fade * Vec3(std::sin(turn), std::sin(turn * 1.31f + 1), std::sin(turn * 0.77f + 2)));
    }
}

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The turn that faces `target` from `position`, upright.
Quat Facing(Vec3 position, Vec3 target) {
    const Vec3 way = target - position;
    if (glm::dot(way, way) < 1e-8f)
        return {1, 0, 0, 0};
    const Vec3 forward = glm::normalize(way);
    return glm::quatLookAtLH(forward, std::abs(forward.y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
}

/// The point `share` of the way from `from` to `to` around `centre`, at a distance from it between theirs: a view that
/// turns toward that point then swings around it instead of passing through it. Opposite sides are joined around the
/// vertical.
Vec3 AroundBetween(Vec3 from, Vec3 to, Vec3 centre, float share) {
    const Vec3 fromCentre = from - centre;
    const Vec3 toCentre = to - centre;
    const float fromDistance = glm::length(fromCentre);
    const float toDistance = glm::length(toCentre);
    constexpr float LEAST = 1e-4f;
    if (fromDistance < LEAST || toDistance < LEAST)
        return glm::mix(from, to, share);
    const Vec3 start = fromCentre / fromDistance;
    const Vec3 end = toCentre / toDistance;
    const float cosine = std::clamp(glm::dot(start, end), -1.0f, 1.0f);
    Vec3 axis = glm::cross(start, end);
    if (glm::length(axis) < LEAST) {
        if (cosine > 0)
            return glm::mix(from, to, share);
        const Vec3 up(0, 1, 0);
        axis = std::abs(start.y) < 0.99f ? up - start * start.y : Vec3(1, 0, 0);
    }
    const Quat turn = glm::angleAxis(std::acos(cosine) * share, glm::normalize(axis));
    return centre + turn * start * glm::mix(fromDistance, toDistance, share);
}

} // namespace

CameraBrain::CameraBrain(Options options) : _options(options) {}

bool CameraBrain::IsBlending() const {
    return _isBlending;
}

void CameraBrain::OnCreate() {
    _camera = &Object().Get<Camera>();
    _shownPosition = _camera->Transform().Position();
    _shownRotation = _camera->Transform().Rotation();
    _shownFieldOfView = _camera->FieldOfView();
}

void CameraBrain::OnLateUpdate() {
    const float seconds = Time::Delta();
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::Active()) {
        candidate->Advance(seconds);
        if (!best || candidate->Priority() >= best->Priority())
            best = candidate;
    }
    if (!best)
        return;

    if (best != _live.Get()) {
        _blendLength = best->BlendInSeconds().value_or(_options.blendSeconds);
        _isBlending = static_cast<bool>(_live) && _blendLength > 0;
        _blendFromPosition = _shownPosition;
        _blendFromRotation = _shownRotation;
        _blendFromFieldOfView = _shownFieldOfView;
        _blendSeconds = 0;
        _live = best;
    } else if (_isBlending) {
        _blendSeconds += seconds;
        _isBlending = _blendSeconds < _blendLength - 1e-4f; // Whole frames may sum a little short.
    }

    _shownPosition = best->Position();
    _shownRotation = best->Rotation();
    _shownFieldOfView = best->FieldOfView();
    if (_isBlending) {
        const float share = SmoothStep(_blendSeconds / _blendLength);
        if (const Engine::Object* aimed = best->Aiming().target.Get()) {
            // Round the target, which moves across the view from where the old view had it to where the new one has.
            const Vec3 centre = aimed->Transform().Position();
            const Quat fromAim = glm::inverse(Facing(_blendFromPosition, centre)) * _blendFromRotation;
            const Quat toAim = glm::inverse(Facing(_shownPosition, centre)) * _shownRotation;
            _shownPosition = AroundBetween(_blendFromPosition, _shownPosition, centre, share);
            _shownRotation = Facing(_shownPosition, centre) * glm::slerp(fromAim, toAim, share);
        } else {
            _shownPosition = glm::mix(_blendFromPosition, _shownPosition, share);
            _shownRotation = glm::slerp(_blendFromRotation, _shownRotation, share);
        }
        _shownFieldOfView = glm::mix(_blendFromFieldOfView, _shownFieldOfView, share);
    }

    const Vec3 euler = glm::radians(CameraImpulse::EulerOffset());
    Quat rotation = _shownRotation * glm::quat(Vec3(euler.x, euler.y, euler.z));
    const Vec3 wanted = _shownPosition + _shownRotation * CameraImpulse::Offset();
    Vec3 position = wanted;

    if (_options.groundMask != 0) {
        std::array<RaycastHit, 1> ground{};
        const float top = std::min(position.y + GROUND_SEARCH, _options.ceilingY);
        const Vec3 from(position.x, top, position.z);
        if (Physics::RaycastNonAlloc(from, {0, -1, 0}, ground, top - position.y + _options.clearance,
                                     _options.groundMask) > 0)
            position.y = std::max(position.y, ground[0].point.y + _options.clearance);
    }
    position.y = std::min(position.y, _options.ceilingY - _options.clearance);
    // Moved up or down, it still holds what it aims at where it had it.
    if (const Engine::Object* aimed = best->Aiming().target.Get(); aimed && position != wanted) {
        const Vec3 target = aimed->Transform().Position();
        rotation = Facing(position, target) * glm::inverse(Facing(wanted, target)) * rotation;
    }

    _camera->Transform().SetPosition(position);
    _camera->Transform().SetRotation(rotation);
    _camera->SetFieldOfView(_shownFieldOfView);
}

CameraImpulse::CameraImpulse(Options options) : _options(options) {}

void CameraImpulse::GenerateImpulse() {
    Shakes().push_back({.options = _options, .start = Time::Now()});
}

Vec3 CameraImpulse::Offset() {
    Vec3 sum{0};
    ForEachTremor([&sum](const Options& options, Vec3 tremor) { sum += tremor * options.amplitude; });
    return sum;
}

Vec3 CameraImpulse::EulerOffset() {
    Vec3 sum{0};
    ForEachTremor([&sum](const Options& options, Vec3 tremor) { sum += tremor * options.angle; });
    return sum;
}

} // namespace Engine
