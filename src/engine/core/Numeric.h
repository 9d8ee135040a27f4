#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

// Defined forms of the arithmetic that C++ leaves undefined at the edges. Saved and remote values can be anything.
namespace Engine {

/// Truncates toward zero. Out of range gives the nearest value, and not-a-number gives 0.
template <std::signed_integral To = std::int32_t, std::floating_point From>
constexpr To Truncate(From value) {
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<From>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<From>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<To>(value) : 0;
}

constexpr std::int32_t ClampToInt32(std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// The low 32 bits of the product.
constexpr std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::int64_t{a} * b);
}

constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    return b > 0 ? std::min(a, Limits::max() - b) + b : std::max(a, Limits::min() - b) + b;
}

constexpr std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    return b > 0 ? std::max(a, Limits::min() + b) - b : std::min(a, Limits::max() + b) - b;
}

} // namespace Engine
