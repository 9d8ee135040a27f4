#pragma once

#include "engine/core/Math.h"

namespace Vantor {

/// Angles in radians. Polar 0 looks along +z and grows toward -x; elevation grows toward +y.
struct SphericalCoordinates {
    float radius = 0;
    float elevation = 0;
    float polar = 0;
};

namespace MathUtility {

Engine::Vec3 ToCartesian(float radius, float polar, float elevation);
Engine::Vec3 ToCartesian(const SphericalCoordinates& sphericalCoordinates);
/// The polar angle is within [-pi, pi].
SphericalCoordinates ToSpherical(Engine::Vec3 cartesian);

float CalcSquaredDistance(Engine::Vec3 p1, Engine::Vec3 p2);
float CalcDistance(Engine::Vec3 p1, Engine::Vec3 p2);
float CalcSquaredDistanceXZ(Engine::Vec3 p1, Engine::Vec3 p2);
float CalcDistanceXZ(Engine::Vec3 p1, Engine::Vec3 p2);

// The boundary counts as inside.
bool IsInsideRadiusBySquaredRadius(Engine::Vec3 p1, Engine::Vec3 p2, float squaredRadius, float& squaredDistance);
bool IsInsideRadiusXZBySquaredRadius(Engine::Vec3 p1, Engine::Vec3 p2, float squaredRadius, float& squaredDistanceXZ);
bool IsInsideRadiusByRadius(Engine::Vec3 p1, Engine::Vec3 p2, float radius);
bool IsInsideRadiusXZByRadius(Engine::Vec3 p1, Engine::Vec3 p2, float radius);

/// A random point of the box from `-radius` to `radius`, drawn in the order x, y, z.
Engine::Vec3 RandomVector3(Engine::Vec3 radius);

/// Takes one turn, and no more, off an angle beyond 360 degrees either way.
float NormalizeDegree(float angle);

} // namespace MathUtility

} // namespace Vantor
