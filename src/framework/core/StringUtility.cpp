#include "framework/core/StringUtility.h"

#include "engine/core/Utf8.h"
#include "engine/ui/text/Font.h"

#include <fmt/format.h>

namespace Vantor::StringUtility {

std::string NumberWithThousandSeparator(std::int64_t number) {
    std::string text = fmt::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3)
        text.insert(place, 1, ',');
    return text;
}

std::u32string ToUnicodeCodePoints(std::string_view source) {
    return Engine::Utf8::Decode(source);
}

std::string TrimUnavailableCharacters(std::u32string_view unicodeCodePoints, const Engine::Font& setting) {
    std::u32string available(unicodeCodePoints);
    std::erase_if(available, [&](char32_t codePoint) { return !setting.HasCharacter(codePoint); });
    return Engine::Utf8::Encode(available);
}

} // namespace Vantor::StringUtility
