/*
 * Counts down in the update, runs one sphere query at the mouth when the time is up, hands each
 * fish found to the feed manager for removal, and then raises a single callback however many there
 * were.
 */
#include "world/SharkMouth.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/core/Layer.h"
#include "world/FeedManager.h"
#include "world/GameService.h"

#include <cmath>

namespace Vantor {

void SharkMouth::OnCreate() {
    _collider.SetEnabled(false);
    _remainWaitTime = _checkInterval;
}

void SharkMouth::OnUpdate() {
    if (_remainWaitTime <= 0)
        return;
    _remainWaitTime -= Engine::Time::Delta();
    if (_remainWaitTime <= 0) {
        // Restarts from the whole interval and drops the overshoot: at 1 s and frames of 0.3 s, a
        // check comes every fourth frame, 1.2 s apart.
        _remainWaitTime = _checkInterval;
        CheckCollisionWithFish();
    }
}

bool SharkMouth::CheckCollisionWithFish() {
    const Engine::Transform& mouth = _collider.Transform();
    const Engine::Vec3 scale = glm::abs(mouth.Scale());
    // The largest absolute axis scales the sphere: radius 0.5 under scale (1, -2, 1) searches 1.0.
    const float radius = _collider.Radius() * std::max({scale.x, scale.y, scale.z});
    const int found = Engine::Physics::OverlapSphereNonAlloc(mouth.ToWorld(_collider.Center()), radius, _colliderBuffer,
                                                             static_cast<std::uint32_t>(LayerMask::Fish()));
    for (int index = 0; index < found; ++index)
        GameService::FeedManager().RemoveFish(_colliderBuffer[index]->Object());
    if (found > 0)
        _onCollided();
    return found > 0;
}

} // namespace Vantor
