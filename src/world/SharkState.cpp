/*
 * Steers a wandering shark through its rigidbody, once per physics step. Each step replaces a
 * target that is reached or timed out, turns part of the way toward it, limits the pitch, and then
 * asks the sensor whether to swim or idle; the surface push follows. A blocked step sets a flag
 * and shortens the timer, so that the next target is first sought along the sensor's open
 * directions. Timers, flag and target live in the state and are cleared or renewed when it starts.
 * The other two states only start an animation.
 */
#include "world/SharkState.h"

#include "engine/physics/Rigidbody.h"
#include "world/GameService.h"
#include "world/SharkPath.h"
#include "world/SharkSensor.h"
#include "world/SharkView.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Vantor {
namespace {

using Engine::Quat;
using Engine::Vec3;

constexpr Vec3 WORLD_UP{0, 1, 0};

float HorizontalDistance(Vec3 a, Vec3 b) {
    return glm::length(Engine::Vec2(a.x - b.x, a.z - b.z));
}

/// The height of `target`, brought within the cruising slope from `position` and then into the box.
float CruisingHeight(Vec3 position, Vec3 target, const SharkPath& path) {
    const float climb =
        std::tan(glm::radians(SharkStateWander::CRUISE_PITCH_DEGREES)) * HorizontalDistance(target, position);
    // The slope allows about 0.36 m of height per horizontal metre, so 3.6 m at 10 m. The box is
    // applied last and wins where the two disagree.
    return glm::clamp(glm::clamp(target.y, position.y - climb, position.y + climb), path.BoxMin().y, path.BoxMax().y);
}

/// The rotation turned so that its pitch, as an angle of yaw-pitch-roll Euler angles (roll about z first, then pitch
/// about x, then yaw about y), lies within the limit; yaw and roll stay.
Quat LimitPitch(Quat rotation, float limitDegrees) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // glm's matrices are indexed [column][row].
    const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    // The clamp above keeps a rounded sine such as 1.0000001 from turning the arcsine into NaN.
    const float pitch = std::asin(sinPitch);
    const float limit = glm::radians(limitDegrees);
    if (std::abs(pitch) <= limit)
        return rotation;
    // Both arguments here, and both for the roll, carry the same factor, the cosine of the pitch,
    // which cancels out in `atan2`.
    const float yaw = std::atan2(m[2][0], m[2][2]);
    const float roll = std::atan2(m[0][1], m[1][1]);
    return glm::angleAxis(yaw, WORLD_UP) * glm::angleAxis(std::copysign(limit, pitch), Vec3(1, 0, 0)) *
           glm::angleAxis(roll, Vec3(0, 0, 1));
}

} // namespace

void SharkStateWander::OnStarted() {
    _waterSurfaceY = GameService::WaterSurfaceY();
    // The view reuses this object, so leftovers from an earlier run are cleared before a target is
    // chosen. `_crowdedAt` needs no reset, as zero seconds make `IsWayOpen` take it anew.
    _needDirectionValidation = false;
    _crowdedSeconds = 0;
    _pushOnSeconds = 0;
    View().PlaySwimForward();
    UpdateDestinationPos();
}

void SharkStateWander::OnFixedUpdate(float deltaTime) {
    // `Move` may set the whole velocity, so the surface push has to be added after it.
    Move(deltaTime);
    PushBelowSurface();
}

void SharkStateWander::OnTouched() {
    View().PlayHit();
}

void SharkStateWander::OnCollideWithFish() {
    View().PlayEat();
}

void SharkStateWander::SetDestination(Vec3 destinationPos) {
    _destinationPos = destinationPos;
    _remainSecToReTarget = RETARGET_SECONDS;
}

void SharkStateWander::UpdateDestinationPos() {
    SharkView& view = View();
    SharkPath& path = *view.SharkPath();
    const Vec3 position = view.Transform().Position();
    const float length = view.ApproximateLength();
    // `TrySamplePoint` writes to `_destinationPos` even when it fails, leaving the current
    // position there; the fallback below must therefore always set a target. An open direction
    // that leads out of the box is refused, and the sensor goes on to its next entry.
    const bool found = _needDirectionValidation && view.Sensor().FindValidDirections([&](Vec3 direction) {
        return path.TrySamplePoint(position, direction, length, _destinationPos);
    });
    if (!found) {
        // Two body lengths off; a giant, for which they fit nowhere across the box from here, takes the far side.
        const float far = std::min(2 * length, FAR_SIDE_SHARE * path.HorizontalReach(position));
        _destinationPos = path.SampleNextTargetPoint(position, far);
        // True only when the box's share was the smaller. With a reach of 30 m, a 4 m shark asks
        // for 8 m and skips this; a 20 m one would want 40 m, gets 27 m and comes in here.
        if (far < 2 * length) {
            // Of the points well across its box, the one most ahead of it.
            const Vec3 forward = view.Transform().Forward();
            const auto ahead = [&](Vec3 point) {
                const Engine::Vec2 to(point.x - position.x, point.z - position.z);
                const float distance = glm::length(to);
                return distance > 0 ? glm::dot(Engine::Vec2(forward.x, forward.z), to / distance) : -1.0f;
            };
            const float near = AHEAD_SHARE * far;
            for (int draw = 0; draw < AHEAD_DRAWS; ++draw) {
                const Vec3 other = path.SampleNextTargetPoint(position, near);
                // The distance is tested again because the sampler's last draw comes back
                // untested. For a far distance of 27 m, points beyond 16.2 m compete.
                if (HorizontalDistance(other, position) > near && ahead(other) > ahead(_destinationPos))
                    _destinationPos = other;
            }
        }
        // The allowed height depends on the horizontal distance, so it is set once the final point
        // is known.
        _destinationPos.y = CruisingHeight(position, _destinationPos, path);
    }
    _needDirectionValidation = false;
    _remainSecToReTarget = RETARGET_SECONDS;
}

void SharkStateWander::Move(float deltaTime) {
    SharkView& view = View();
    Engine::Transform& transform = view.Transform();
    const Vec3 position = transform.Position();
    Vec3 toTarget = _destinationPos - position;
    float distanceSquared = glm::dot(toTarget, toTarget);
    const float length = view.ApproximateLength();
    // Arrival is within 0.1 m or half a body length, whichever is larger: 2 m for a 4 m shark.
    // Rotation and velocity stay as they are for this step.
    if (distanceSquared < 0.01f || distanceSquared < length * length * 0.25f) {
        UpdateDestinationPos();
        return;
    }
    if (_remainSecToReTarget > 0) {
        _remainSecToReTarget -= deltaTime;
        if (_remainSecToReTarget <= 0) {
            // The rest of the step already heads for the new target.
            UpdateDestinationPos();
            toTarget = _destinationPos - position;
            distanceSquared = glm::dot(toTarget, toTarget);
        }
    }

    // Straight up or down gives no heading to turn toward: keep the one there is.
    Quat rotation = transform.Rotation();
    const Engine::Vec2 across(toTarget.x, toTarget.z);
    const float horizontal = glm::length(across);
    // The threshold grows with the distance, so it tests the angle from the vertical rather than a
    // length.
    if (horizontal > 0.00001f * std::sqrt(distanceSquared)) {
        const float climb = std::tan(glm::radians(CRUISE_PITCH_DEGREES)) * horizontal;
        const Vec3 heading = glm::normalize(Vec3(across.x, glm::clamp(toTarget.y, -climb, climb), across.y));
        const Quat wanted = glm::quatLookAtLH(heading, WORLD_UP);
        // Damping 2 with a step of 0.02 s closes 4% of the remaining turn. The upper clamp keeps a
        // large product from overshooting the wanted rotation.
        rotation = glm::slerp(rotation, wanted, glm::clamp(view.RotationDamping() * deltaTime, 0.0f, 1.0f));
    }
    // The cruising slope limits only the wanted heading; this also catches a steep rotation the
    // shark already had.
    rotation = LimitPitch(rotation, MAX_PITCH_DEGREES);
    view.Rigidbody().SetRotation(rotation);

    if (IsWayOpen(deltaTime)) {
        _needDirectionValidation = false;
        view.PlaySwimForward();
        view.Rigidbody().SetVelocity(rotation * Vec3(0, 0, 1) * view.CruiseSpeed());
    } else {
        view.PlayIdle();
        // Only the first blocked step shortens the timer. Setting it on every such step would keep
        // it from running out.
        if (!_needDirectionValidation) {
            _needDirectionValidation = true;
            _remainSecToReTarget = BLOCKED_RETARGET_SECONDS;
        }
    }
}

bool SharkStateWander::IsWayOpen(float deltaTime) {
    SharkView& view = View();
    SharkSensor& sensor = view.Sensor();
    if (_pushOnSeconds > 0) {
        _pushOnSeconds -= deltaTime;
        return sensor.CheckForwardMovement(false);
    }
    if (sensor.CheckForwardMovement())
        return true;
    if (!sensor.CheckForwardMovement(false))
        return false;
    // Only sharks are in the way.
    const Vec3 position = view.Transform().Position();
    // Zero seconds mark a new hold-up. A moment of open way does not clear the count; moving more
    // than a body length from the spot does.
    if (_crowdedSeconds == 0 || glm::distance(position, _crowdedAt) > view.ApproximateLength()) {
        _crowdedAt = position;
        _crowdedSeconds = 0;
    }
    _crowdedSeconds += deltaTime;
    if (_crowdedSeconds < CROWDED_PATIENCE_SECONDS)
        return false;
    // Cleared so that, once the push is over, sharks in the way have to use up the full patience
    // again.
    _crowdedSeconds = 0;
    _pushOnSeconds = PUSH_ON_SECONDS;
    return true;
}

void SharkStateWander::PushBelowSurface() {
    SharkView& view = View();
    // Half the length stands for the height above the centre: at y = -1, a 4 m shark tops out at 1
    // and is pushed under a surface at 0.
    if (_waterSurfaceY < view.Transform().Position().y + view.ApproximateLength() * 0.5f)
        view.Rigidbody().AddVelocityChange({0, -SURFACE_PUSH, 0});
}

void SharkStateBiteCamera::OnStarted() {
    View().PlayTearOff();
}

void SharkStateTutorial::OnStarted() {
    View().PlayIdle();
}

} // namespace Vantor
