#include "engine/render/Culling.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

Sphere BoundingSphere(const Bounds& bounds, const glm::mat4& model) {
    const float scale =
        std::sqrt(std::max({glm::dot(Vec3(model[0]), Vec3(model[0])), glm::dot(Vec3(model[1]), Vec3(model[1])),
                            glm::dot(Vec3(model[2]), Vec3(model[2]))}));
    return {.center = Vec3(model * Vec4(bounds.Center(), 1)), .radius = glm::length(bounds.Size()) * 0.5f * scale};
}

Bounds PlacedBounds(const Bounds& bounds, const glm::mat4& model) {
    Bounds placed{Vec3(INFINITY), Vec3(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z);
        const Vec3 moved(model * Vec4(point, 1));
        placed = {glm::min(placed.min, moved), glm::max(placed.max, moved)};
    }
    return placed;
}

bool SeenBelow(const Bounds& box, Vec3 eye, float sine) {
    // The steepest way up to the box is to the nearest point of its top.
    const float rise = box.max.y - eye.y;
    if (rise <= 0)
        return sine > 0;
    const Vec2 level(eye.x, eye.z);
    const float across =
        glm::distance(level, glm::clamp(level, Vec2(box.min.x, box.min.z), Vec2(box.max.x, box.max.z)));
    return rise < sine * std::sqrt(across * across + rise * rise);
}

Frustum::Frustum(const glm::mat4& viewProjection) {
    const auto row = [&](int i) {
        return Vec4(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i], viewProjection[3][i]);
    };
    _planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (Vec4& plane : _planes)
        plane /= glm::length(Vec3(plane));
}

bool Frustum::Overlaps(const Sphere& sphere) const {
    return Overlaps(sphere, Vec3(0));
}

bool Frustum::Overlaps(const Sphere& sphere, Vec3 sweep) const {
    // Out of view only when both ends are beyond the same plane.
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const float start = glm::dot(Vec3(plane), sphere.center) + plane.w;
        return std::max(start, start + glm::dot(Vec3(plane), sweep)) >= -sphere.radius;
    });
}

float ScreenHeight(const Sphere& sphere, float distance, float fieldOfView) {
    // Nothing is nearer than what holds the camera: it gets the finest level under any bias.
    if (distance <= sphere.radius)
        return INFINITY;
    return sphere.radius / (distance * std::tan(glm::radians(fieldOfView) * 0.5f));
}

namespace {

int FinestFor(std::span<const MeshRenderer::Lod> lods, float screenHeight, float lodBias) {
    for (std::size_t level = 0; level < lods.size(); ++level)
        if (screenHeight >= lods[level].minScreenHeight * lodBias)
            return static_cast<int>(level);
    return -1;
}

} // namespace

int ChooseLod(std::span<const MeshRenderer::Lod> lods, float screenHeight, float lodBias, float clarity) {
    if (FinestFor(lods, screenHeight, lodBias) < 0)
        return -1;
    const int faded = FinestFor(lods, screenHeight * clarity, lodBias);
    return faded < 0 ? static_cast<int>(lods.size()) - 1 : faded;
}

float VisibleDistance(Vec3 absorption, float fogDensity) {
    // Transmission e^-(a+f)d falls under half a step of 8 bits when (a+f)d > ln 512.
    const float slowest = std::min({absorption.r, absorption.g, absorption.b}) + fogDensity;
    return slowest > 0 ? std::log(512.0f) / slowest : INFINITY;
}

float Clarity(Vec3 fading, float farthest, float distance) {
    const float clearest = std::min({fading.r, fading.g, fading.b});
    if (clearest <= 0 || !std::isfinite(farthest))
        return 1;
    // The shader stretches the transmission so that it reaches 0 at the farthest that is drawn.
    const float last = std::exp(-clearest * farthest);
    return std::clamp((std::exp(-clearest * distance) - last) / (1 - last), 0.0f, 1.0f);
}

} // namespace Engine
