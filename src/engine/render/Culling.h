#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <span>

namespace Engine {

struct Sphere {
    Vec3 center{0};
    float radius = 0;
};

/// The sphere around a mesh's box once it is placed by `model`; loose under uneven scale, never too small.
Sphere BoundingSphere(const Bounds& bounds, const glm::mat4& model);

/// The box around a mesh's box once it is placed by `model`.
Bounds PlacedBounds(const Bounds& bounds, const glm::mat4& model);

/// Whether every point of the box is seen from `eye` in a direction that rises less steeply than `sine` (above 0), the
/// sine of its angle above the level.
bool SeenBelow(const Bounds& box, Vec3 eye, float sine);

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    /// Whether any of it may be in view; may say so of a sphere just outside a corner.
    bool Overlaps(const Sphere& sphere) const;
    /// Whether any of the sphere swept along `sweep`, from where it is to `sweep` beyond, may be in view.
    bool Overlaps(const Sphere& sphere, Vec3 sweep) const;

private:
    /// Each keeps its inside where dot(xyz, point) + w >= 0, with xyz of unit length.
    std::array<Vec4, 6> _planes;
};

/// The fraction of the screen's height that a sphere spans at that distance, under a vertical field of view in degrees.
float ScreenHeight(const Sphere& sphere, float distance, float fieldOfView);

/// The index of the level of detail to draw at that screen height, or -1 when the object is too small for any. Of
/// something that the water has faded to `clarity` of its contrast, only that share of the detail shows, and the
/// level is chosen for that share of the height; but fading never hides it: then it takes the coarsest level.
int ChooseLod(std::span<const MeshRenderer::Lod> lods, float screenHeight, float lodBias, float clarity = 1);

/// How far light crosses the water before it has faded below what eight bits show, in metres.
float VisibleDistance(Vec3 absorption, float fogDensity);

/// The share of its contrast that the water leaves a thing `distance` away, as the world's shader fades it: 1 at the
/// eye, 0 from `farthest` on, following the clearest colour channel of `fading` (absorption and fog, per metre).
float Clarity(Vec3 fading, float farthest, float distance);

} // namespace Engine
