/*
 * Expands numbered placeholders in one pass from left to right. FormatWith copies the text and
 * finds the braces, Expand checks a placeholder and picks its argument, and FormatNumber applies a
 * picture to a number.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

std::string FormatNumber(long double number, std::string_view picture) {
    if (!std::isfinite(number))
        return fmt::to_string(number);

    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view wholePicture = picture.substr(0, point);
    const std::string_view fractionPicture = picture.substr(std::min(point + 1, picture.size()));

    // Halves round away from zero, as people expect.
    const long double scaled = std::round(std::abs(number) * std::pow(10.0L, fractionPicture.size()));
    // Padding covers the whole part's zeros and all fraction places, so the fraction can be cut
    // off the end: 0.5 under "0.00" scales to 50, pads to "050" and splits into "0" and "50".
    const std::size_t leastDigits = std::ranges::count(wholePicture, '0') + fractionPicture.size();
    std::string whole = fmt::format("{:0{}.0f}", scaled, leastDigits);
    std::string fraction = whole.substr(whole.size() - fractionPicture.size());
    whole.resize(whole.size() - fraction.size());

    // Only '#' places lose a trailing zero: under "0.0#", 2.5 gives "2.5" and 2 gives "2.0".
    while (fraction.ends_with('0') && fractionPicture[fraction.size() - 1] == '#')
        fraction.pop_back();
    // Works from the right, so places already computed stay valid: 1234567 gets a comma at 4, then
    // at 1.
    if (wholePicture.find(',') != wholePicture.npos)
        for (auto place = std::ssize(whole) - 3; place > 0; place -= 3)
            whole.insert(place, 1, ',');
    // The sign follows the rounded value, so -0.4 under "0" gives "0" and not "-0".
    return fmt::format("{}{}{}{}", number < 0 && scaled > 0 ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Expand(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const std::string_view picture = placeholder.substr(std::min(colon + 1, placeholder.size()));
    // from_chars leaves this as it is when it finds no digits, so "{}" passes the pointer check
    // but fails the range check.
    std::size_t index = arguments.size();
    const char* indexEnd = placeholder.data() + colon;
    if (std::from_chars(placeholder.data(), indexEnd, index).ptr != indexEnd || index >= arguments.size() ||
        picture.find_first_not_of("0#,.") != picture.npos)
        return std::nullopt;

    const auto expand = [picture]<class T>(T value) {
        if constexpr (std::is_arithmetic_v<T>)
            if (!picture.empty())
                return FormatNumber(value, picture);
        return fmt::to_string(value);
    };
    return std::visit(expand, arguments.begin()[index].value);
}

} // namespace

std::string FormatWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        std::size_t used = pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
        std::optional<std::string> expanded;
        if (const std::size_t close = pattern.find('}'); used == 1 && pattern[0] == '{' && close != pattern.npos) {
            expanded = Expand(pattern.substr(1, close - 1), arguments);
            if (expanded)
                used = close + 1;
        }
        // One character is written when nothing was expanded: half of a doubled brace, plain text,
        // or the opening brace of a rejected placeholder, whose rest is then scanned in its turn.
        text += expanded ? std::string_view(*expanded) : pattern.substr(0, 1);
        pattern.remove_prefix(used);
    }
    return text;
}

} // namespace Engine
