#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, std::string_view> value;
};

std::string FormatWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills in the placeholders of a translated text: "{0}", or with a picture of the number, "{0:00}", "{0:0.0}",
/// "{0:#,0.##}" (0 a digit, # a digit unless it is a leading or trailing zero, a comma for groups of three).
/// "{{" and "}}" are braces. Whatever else is in braces stays as it is, and an argument is never read as a pattern.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatWith(pattern, {FormatArgument(arguments)...});
}

} // namespace Engine
