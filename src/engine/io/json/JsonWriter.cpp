/*
 * Appends numbers and strings to the text, escaping strings byte by byte from the tables that
 * `JsonReader` also uses.
 */
#include "engine/io/json/JsonWriter.h"

#include "engine/io/json/JsonError.h"
#include "engine/io/json/JsonEscapes.h"

#include <fmt/core.h>

#include <cmath>

namespace Engine {
namespace {

template <class Number>
std::string FormatFinite(Number value) {
    // Checked before anything is appended, since NaN and the infinities would come out as words.
    if (!std::isfinite(value))
        throw JsonError(fmt::format("JSON has no form for {}", value));
    return fmt::format("{}", value);
}

} // namespace

void JsonWriter::Write(std::int64_t value) {
    _text += std::to_string(value);
}

void JsonWriter::Write(float value) {
    _text += FormatFinite(value);
}

void JsonWriter::Write(double value) {
    _text += FormatFinite(value);
}

void JsonWriter::Write(const std::string& text) {
    _text += '"';
    for (const char c : text) {
        // A newline is at index 4 of `CHARACTERS`, and index 4 of `LETTERS` is `n`.
        if (const std::size_t escape = JsonEscapes::CHARACTERS.find(c); escape != std::string_view::npos)
            _text += {'\\', JsonEscapes::LETTERS[escape]};
        else
            _text += c;
    }
    _text += '"';
}

} // namespace Engine
