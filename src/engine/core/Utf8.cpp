/*
 * Converts between UTF-8 and code points, replacing what is malformed instead of failing.
 */
#include "engine/core/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace Engine::Utf8 {

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (auto next = text.begin(); next != text.end();) {
        // The stretch before `malformed` is valid, so the unchecked conversion will do. For the
        // bytes 61 E2 82 62, it yields "a", then E2 becomes one `REPLACEMENT`, 82 is skipped as a
        // continuation byte, and "b" follows.
        const auto malformed = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, malformed, std::back_inserter(codePoints));
        if (malformed == text.end())
            break;
        codePoints += REPLACEMENT;
        next = malformed + 1;
        while (next != text.end() && (*next & 0xC0) == 0x80) // The rest of the broken sequence.
            ++next;
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        // Surrogates and values above 0x10FFFF have no valid UTF-8 form.
        const bool isValid = codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
        utf8::unchecked::append(isValid ? codePoint : REPLACEMENT, std::back_inserter(text));
    }
    return text;
}

} // namespace Engine::Utf8
