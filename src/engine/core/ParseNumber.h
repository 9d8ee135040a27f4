#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

/// None unless the whole text is a decimal number that fits `T`. The locale plays no role.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace Engine
