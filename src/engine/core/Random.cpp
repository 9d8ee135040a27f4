#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are made by hand.
std::mt19937_64 generator;

} // namespace

void Seed(std::uint32_t seed) {
    generator.seed(seed);
}

int Range(int min, int max) {
    if (max <= min)
        return min;
    const auto size = static_cast<std::uint64_t>(std::int64_t{max} - min);
    const std::uint64_t evenLimit = generator.max() - generator.max() % size;
    std::uint64_t draw = generator();
    while (draw >= evenLimit)
        draw = generator();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % size));
}

float Range(float min, float max) {
    constexpr int BITS = 24;
    const auto draw = static_cast<float>(generator() >> (64 - BITS));
    return std::lerp(min, max, draw / ((1 << BITS) - 1));
}

} // namespace Engine::Random
