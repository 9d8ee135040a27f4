#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Vantor {

/// Smooth gradient noise in about -1 to 1, the same for a seed on every machine.
float Noise(Engine::Vec3 point, std::uint32_t seed);

/// Noise summed over `octaves`, each at twice the frequency and half the weight of the one before; about -1 to 1.
float Fractal(Engine::Vec3 point, std::uint32_t seed, int octaves);

/// A uniform number in [0, 1) from any integers: for placing things by hand-chosen seeds.
float Hash01(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);

/// Draws one number after another from a seed; for scattering a set piece's parts.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : _seed(seed) {}

    /// Uniform in [min, max).
    float Range(float min, float max) { return min + (max - min) * Hash01(_seed, _count++); }

private:
    std::uint32_t _seed;
    std::uint32_t _count = 0;
};

} // namespace Vantor
