/*
 * Computes repeatable noise and hashes from the inputs and a seed, with no stored state. Noise
 * hashes the eight lattice corners around a point into gradients and blends them, Fractal layers
 * shifted copies of that, and Hash01 turns the same mixing into a fraction.
 */
#include "content/areas/Noise.h"

#include <cmath>

namespace Vantor {
namespace {

using Engine::Vec3;

std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// The casts to unsigned make negative cells wrap in a defined way.
std::uint32_t HashCell(int x, int y, int z, std::uint32_t seed) {
    return Mix(static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
               static_cast<std::uint32_t>(z) * 0xcb1ab31fu ^ Mix(seed));
}

/// One of twelve gradients, from the edges of a cube: each is the sum of two axes of the three, each either way.
float Gradient(std::uint32_t hash, Vec3 d) {
    const std::uint32_t edge = hash % 12;
    const float first = edge < 8 ? d.x : d.y;
    const float second = edge < 4 ? d.y : d.z;
    return (edge & 1 ? -first : first) + (edge & 2 ? -second : second);
}

float Fade(float t) {
    // Slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float Noise(Vec3 point, std::uint32_t seed) {
    const Vec3 cell = glm::floor(point);
    const Vec3 f = point - cell;
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y), z = static_cast<int>(cell.z);
    const Vec3 u{Fade(f.x), Fade(f.y), Fade(f.z)};
    float corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 is dx 1, dy 0, dz 1.
        const int dx = i & 1, dy = i >> 1 & 1, dz = i >> 2 & 1;
        corners[i] = Gradient(HashCell(x + dx, y + dy, z + dz, seed),
                              f - Vec3(static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dz)));
    }
    const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float x00 = lerp(corners[0], corners[1], u.x), x10 = lerp(corners[2], corners[3], u.x);
    const float x01 = lerp(corners[4], corners[5], u.x), x11 = lerp(corners[6], corners[7], u.x);
    return lerp(lerp(x00, x10, u.y), lerp(x01, x11, u.y), u.z);
}

float Fractal(Vec3 point, std::uint32_t seed, int octaves) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * Noise(point, seed + static_cast<std::uint32_t>(octave) * 977u);
        total += weight;
        // Noise is 0 at whole-number points; the offset and the uneven factor keep the octaves
        // from lining those zeros up.
        point = point * 2.03f + Vec3(17.1f, 5.3f, 11.7f);
        weight *= 0.5f;
    }
    return total > 0 ? sum / total : 0;
}

float Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The shift leaves 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(Mix(Mix(a * 0x9e3779b9u ^ b) ^ c * 0x85ebca6bu) >> 8) / 16777216.0f;
}

} // namespace Vantor
