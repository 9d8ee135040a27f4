#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Font;
}

namespace Vantor::StringUtility {

/// 1234567 gives "1,234,567" in every language.
std::string NumberWithThousandSeparator(std::int64_t number);

constexpr bool IsNumber(char32_t c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsAlphabet(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsAlphaNumeric(char32_t c) {
    return IsNumber(c) || IsAlphabet(c);
}

std::u32string ToUnicodeCodePoints(std::string_view source);
/// The text of those code points that the font has.
std::string TrimUnavailableCharacters(std::u32string_view unicodeCodePoints, const Engine::Font& setting);

} // namespace Vantor::StringUtility
