/*
 * Reduces the two wired corners to a centre and a half-size once, on creation, and answers from
 * those how far the box reaches, which random points lie in it and whether a point is inside.
 * Before creation has run, both are zero and the box is a single point at the world origin, so
 * sampling must wait for it.
 */
#include "world/SharkPath.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Vantor {

void SharkPath::OnCreate() {
    _halfSize = (_maxPos - _minPos) * 0.5f;
    _center = Transform().Position() + _minPos + _halfSize;
}

float SharkPath::HorizontalReach(Engine::Vec3 from) const {
    const Engine::Vec2 offset = glm::abs(Engine::Vec2(from.x - _center.x, from.z - _center.z));
    // Adding the half-size to the absolute offset leads to the farthest corner: 2 m off centre
    // along x in a box with half-sizes of 10, that is (12, 10), about 15.6 m.
    return glm::length(offset + Engine::Vec2(_halfSize.x, _halfSize.z));
}

Engine::Vec3 SharkPath::SampleNextTargetPoint() const {
    using Engine::Random::Range;
    // Named draws, so that x, y and z are drawn in that order.
    const float x = Range(-_halfSize.x, _halfSize.x);
    const float y = Range(-_halfSize.y, _halfSize.y);
    const float z = Range(-_halfSize.z, _halfSize.z);
    return _center + Engine::Vec3(x, y, z);
}

Engine::Vec3 SharkPath::SampleNextTargetPoint(Engine::Vec3 currentPos, float requiredHorizontalMinDistance) const {
    constexpr int TESTED_DRAWS = 30;
    const float requiredSquared = requiredHorizontalMinDistance * requiredHorizontalMinDistance;
    for (int draw = 0; draw < TESTED_DRAWS; ++draw) {
        const Engine::Vec3 point = SampleNextTargetPoint();
        const Engine::Vec2 horizontal(point.x - currentPos.x, point.z - currentPos.z);
        if (glm::dot(horizontal, horizontal) > requiredSquared)
            return point;
    }
    return SampleNextTargetPoint();
}

bool SharkPath::TrySamplePoint(Engine::Vec3 currentPos, Engine::Vec3 desiredDirection, float stride,
                               Engine::Vec3& result) const {
    using Engine::Random::Range;
    constexpr int DRAWS = 10;
    const Engine::Vec3 min = BoxMin();
    const Engine::Vec3 max = BoxMax();
    const Engine::Vec3 aim = currentPos + desiredDirection * stride;
    for (int draw = 0; draw < DRAWS; ++draw) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const Engine::Vec3 point = aim + Engine::Vec3(x, y, z);
        if (IsInside(point, min, max)) {
            result = point;
            return true;
        }
    }
    // The bare aim is the last resort. With the aim exactly on a corner only one draw in eight
    // falls inside, so all ten miss about a quarter of the time.
    const bool found = IsInside(aim, min, max);
    result = found ? aim : currentPos;
    return found;
}

bool SharkPath::IsInside(Engine::Vec3 pos, Engine::Vec3 min, Engine::Vec3 max) {
    return glm::all(glm::greaterThanEqual(pos, min)) && glm::all(glm::lessThanEqual(pos, max));
}

} // namespace Vantor
