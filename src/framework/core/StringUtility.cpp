/*
 * Formats numbers for display, and turns text into code points and back so that it can be filtered
 * by what a font can draw.
 */
#include "framework/core/StringUtility.h"

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/ui/text/Font.h"

namespace Vantor::StringUtility {

std::string NumberWithThousandSeparator(std::int64_t number) {
    return Engine::Format("{0:#,0}", number);
}

std::u32string ToUnicodeCodePoints(std::string_view source) {
    return Engine::Utf8::Decode(source);
}

std::string TrimUnavailableCharacters(std::u32string_view unicodeCodePoints, const Engine::Font& setting) {
    // Works on a copy, since the view can't be edited. The kept characters stay in order.
    std::u32string available(unicodeCodePoints);
    std::erase_if(available, [&](char32_t codePoint) { return !setting.HasCharacter(codePoint); });
    return Engine::Utf8::Encode(available);
}

} // namespace Vantor::StringUtility
