#pragma once

#include <cstdint>

/// The one generator behind every random choice. The host seeds it; a seed gives the same draws on every machine.
namespace Engine::Random {

void Seed(std::uint32_t seed);

/// Uniform in [min, max). Gives `min` without a draw when `max` is not above it.
int Range(int min, int max);

/// Uniform in [min, max].
float Range(float min, float max);

} // namespace Engine::Random
