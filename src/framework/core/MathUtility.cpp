/*
 * Converts between Cartesian and spherical coordinates and offers distance tests, random points
 * and a single-turn angle reduction. The radius tests compare squares and so need no square root,
 * and the XZ variants drop the height before using the same distance code.
 */
#include "framework/core/MathUtility.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Vantor::MathUtility {

using Engine::Vec3;

Vec3 ToCartesian(float radius, float polar, float elevation) {
    // The length of the vector's projection onto the ground plane, which shrinks to about 0 as the
    // elevation nears a right angle.
    const float level = radius * std::cos(elevation);
    return {-level * std::sin(polar), radius * std::sin(elevation), level * std::cos(polar)};
}

Vec3 ToCartesian(const SphericalCoordinates& sphericalCoordinates) {
    return ToCartesian(sphericalCoordinates.radius, sphericalCoordinates.polar, sphericalCoordinates.elevation);
}

SphericalCoordinates ToSpherical(Vec3 cartesian) {
    constexpr float LEAST_X = 0.00001f; // Keeps the polar angle defined straight up and down.
    // Without this, (0, 5, 0) would divide 0 by a `level` of 0. With it x is -0.00001 and the
    // polar angle comes out as pi/2. An x of exactly 0 takes the negative side, so straight along
    // -z gives +pi.
    if (std::abs(cartesian.x) < LEAST_X)
        cartesian.x = cartesian.x > 0 ? LEAST_X : -LEAST_X;

    const float radius = glm::length(cartesian);
    const float level = CalcDistanceXZ(cartesian, Vec3(0));
    // Rounding can push the ratio just past 1, where `acos` would return NaN.
    const float polar = std::acos(std::clamp(cartesian.z / level, -1.0f, 1.0f));
    // `acos` gives only 0 to pi, so the sign comes from x. `ToCartesian` negates x, hence (1, 0,
    // 0) has a polar angle of -pi/2.
    return {.radius = radius,
            .elevation = std::asin(std::clamp(cartesian.y / radius, -1.0f, 1.0f)),
            .polar = cartesian.x > 0 ? -polar : polar};
}

float CalcSquaredDistance(Vec3 p1, Vec3 p2) {
    return glm::dot(p1 - p2, p1 - p2);
}

float CalcDistance(Vec3 p1, Vec3 p2) {
    return std::sqrt(CalcSquaredDistance(p1, p2));
}

float CalcSquaredDistanceXZ(Vec3 p1, Vec3 p2) {
    return CalcSquaredDistance({p1.x, 0, p1.z}, {p2.x, 0, p2.z});
}

float CalcDistanceXZ(Vec3 p1, Vec3 p2) {
    return std::sqrt(CalcSquaredDistanceXZ(p1, p2));
}

bool IsInsideRadiusBySquaredRadius(Vec3 p1, Vec3 p2, float squaredRadius, float& squaredDistance) {
    squaredDistance = CalcSquaredDistance(p1, p2);
    return squaredDistance <= squaredRadius;
}

bool IsInsideRadiusXZBySquaredRadius(Vec3 p1, Vec3 p2, float squaredRadius, float& squaredDistanceXZ) {
    squaredDistanceXZ = CalcSquaredDistanceXZ(p1, p2);
    return squaredDistanceXZ <= squaredRadius;
}

bool IsInsideRadiusByRadius(Vec3 p1, Vec3 p2, float radius) {
    // Squaring drops the sign, so a radius of -2 tests like 2.
    return CalcSquaredDistance(p1, p2) <= radius * radius;
}

bool IsInsideRadiusXZByRadius(Vec3 p1, Vec3 p2, float radius) {
    return CalcSquaredDistanceXZ(p1, p2) <= radius * radius;
}

Vec3 RandomVector3(Vec3 radius) {
    Vec3 point;
    for (int axis = 0; axis < Vec3::length(); ++axis)
        point[axis] = Engine::Random::Range(-radius[axis], radius[axis]);
    return point;
}

float NormalizeDegree(float angle) {
    // 725 becomes 365, not 5, and exactly 360 stays as it is.
    if (angle > 360)
        return angle - 360;
    return angle < -360 ? angle + 360 : angle;
}

} // namespace Vantor::MathUtility
