/*
 * Moves `_position` forward through the text and never back. `Ahead` skips whitespace and shows
 * the rest, and `TryRead` and `Expect` take fixed tokens from it. Strings and numbers are first
 * cut out as raw views, which `Unescape` and `ToNumber` then convert. An error therefore names the
 * position reached, which may lie after the faulty value.
 */
#include "engine/io/json/JsonReader.h"

#include "engine/core/Utf8.h"
#include "engine/io/json/JsonEscapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// A backslash, "u" and four hexadecimal digits.
constexpr std::size_t CODE_UNIT_LENGTH = 6;

std::optional<char32_t> LeadingCodeUnit(std::string_view raw) {
    if (raw.size() < CODE_UNIT_LENGTH || !raw.starts_with("\\u"))
        return std::nullopt;
    std::uint16_t unit = 0;
    const char* end = raw.data() + CODE_UNIT_LENGTH;
    return std::from_chars(raw.data() + 2, end, unit, 16).ptr == end ? std::optional<char32_t>(unit) : std::nullopt;
}

} // namespace

void JsonReader::SkipValue() {
    const std::string_view ahead = Ahead();
    // The recursion runs through `ReadObject` and `ReadArray`, whose depth count also limits it
    // here.
    if (ahead.starts_with('{'))
        ReadObject([this](std::string_view) { SkipValue(); });
    else if (ahead.starts_with('['))
        ReadArray([this] { SkipValue(); });
    else if (ahead.starts_with('"'))
        Read<std::string>();
    else if (!TryReadNull() && !TryRead("true") && !TryRead("false"))
        ReadRawNumber();
}

void JsonReader::ReadEnd() {
    if (!Ahead().empty())
        Fail("Expected the end");
}

std::string JsonReader::Unescape(std::string_view raw) const {
    std::string text;
    for (std::size_t plain; (plain = raw.find('\\')) != raw.npos;) {
        text += raw.substr(0, plain);
        raw.remove_prefix(plain);
        text += Utf8::Encode(std::u32string(1, TakeCodePoint(raw)));
    }
    return text += raw;
}

char32_t JsonReader::TakeCodePoint(std::string_view& raw) const {
    if (const auto first = LeadingCodeUnit(raw)) {
        raw.remove_prefix(CODE_UNIT_LENGTH);
        const char32_t high = *first - 0xD800;
        const char32_t low = LeadingCodeUnit(raw).value_or(0) - 0xDC00;
        // Only the first unit is taken then; the second stays in `raw` for the next round.
        if (high >= 0x400 || low >= 0x400) // Not a surrogate pair.
            return *first;
        raw.remove_prefix(CODE_UNIT_LENGTH);
        return 0x10000 + (high << 10) + low;
    }

    // A backslash with nothing after it yields `\0`, which is in no table, so it fails before two
    // bytes are removed.
    const char letter = raw.size() > 1 ? raw[1] : '\0';
    const std::size_t escape = JsonEscapes::LETTERS.find(letter);
    if (escape == raw.npos && letter != '/')
        Fail("A string has an unknown escape");
    raw.remove_prefix(2);
    return letter == '/' ? letter : JsonEscapes::CHARACTERS[escape];
}

void JsonReader::Fail(std::string_view problem) const {
    throw JsonError(fmt::format("{} at byte {} of the JSON", problem, _position));
}

bool JsonReader::ReadBool() {
    if (TryRead("true"))
        return true;
    Expect("false");
    return false;
}

std::string_view JsonReader::ReadRawString() {
    Expect("\"");
    // Steps over the byte after a backslash, so the inner quote of `"a\"b"` does not end the
    // string.
    for (std::size_t end = _position; end < _text.size(); end += _text[end] == '\\' ? 2 : 1) {
        if (_text[end] == '"') {
            const std::size_t start = std::exchange(_position, end + 1);
            return _text.substr(start, end - start);
        }
    }
    Fail("A string has no end");
}

std::string_view JsonReader::ReadRawNumber() {
    const std::string_view ahead = Ahead();
    std::size_t length = 0;
    const auto takeOneOf = [&](std::string_view characters) {
        const bool isThere = length < ahead.size() && characters.find(ahead[length]) != characters.npos;
        length += isThere;
        return isThere;
    };
    const auto takeDigits = [&] {
        const std::size_t end = std::min(ahead.find_first_not_of("0123456789", length), ahead.size());
        // Without a digit `length` stays where it was, which is how `-`, `1.` and `1e` are
        // refused.
        if (std::exchange(length, end) == end)
            Fail("Expected a number");
    };

    takeOneOf("-");
    // Nothing more is taken after a leading zero: `01` yields `0`, and the 1 is left for the next
    // read.
    if (!takeOneOf("0"))
        takeDigits();
    if (takeOneOf("."))
        takeDigits();
    if (takeOneOf("eE")) {
        takeOneOf("+-");
        takeDigits();
    }
    _position += length;
    return ahead.substr(0, length);
}

std::string_view JsonReader::Ahead() {
    // When only whitespace is left the search gives `npos`, which `min` turns into the end of the
    // text.
    _position = std::min(_text.find_first_not_of(" \t\n\r", _position), _text.size());
    return _text.substr(_position);
}

bool JsonReader::TryRead(std::string_view token) {
    // Whitespace is skipped even when the token does not match. The token need only be a prefix,
    // so `nullx` reads as `null` and leaves the x.
    if (!Ahead().starts_with(token))
        return false;
    _position += token.size();
    return true;
}

void JsonReader::Expect(std::string_view token) {
    if (!TryRead(token))
        Fail(fmt::format("Expected {}", token));
}

} // namespace Engine
