#pragma once

#include "engine/core/ParseNumber.h"
#include "engine/io/json/JsonError.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Engine {

/// Reads JSON from front to back, and throws `JsonError` at the first thing that is not what was asked for.
/// Unlike a strict reader it takes any raw byte inside a string.
class JsonReader {
public:
    /// The most objects and arrays that may be open at once.
    static constexpr int MAX_DEPTH = 64;

    /// The text must outlive the reader.
    explicit JsonReader(std::string_view text) : _text(text) {}

    /// Reads `null` if that comes next.
    bool TryReadNull() { return TryRead("null"); }
    /// Whether a string comes next, for a value that may be a string or something else.
    bool IsStringNext() { return Ahead().starts_with('"'); }

    /// A bool, a string, or a number that fits `T`. An integer has neither a fraction nor an exponent.
    template <class T>
    T Read() {
        if constexpr (std::same_as<T, bool>)
            return ReadBool();
        else if constexpr (std::same_as<T, std::string>)
            return Unescape(ReadRawString());
        else
            return ToNumber<T>(ReadRawNumber());
    }

    /// Calls `readValue` with each key, as the raw bytes between its quotes, to read or skip the value after it.
    void ReadObject(const std::invocable<std::string_view> auto& readValue) {
        ReadSequence("{", "}", [&] {
            const std::string_view key = ReadRawString();
            Expect(":");
            readValue(key);
        });
    }

    void ReadArray(const std::invocable auto& readElement) { ReadSequence("[", "]", readElement); }

    void SkipValue();
    /// Only whitespace may be left.
    void ReadEnd();

    // For keys that are more than a name.
    std::string Unescape(std::string_view raw) const;
    template <class T>
    T ToNumber(std::string_view raw) const {
        const std::optional<T> number = ParseNumber<T>(raw);
        if (!number)
            Fail("A number does not fit its type");
        return *number;
    }

    /// Throws, adding the place in the text.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void ReadSequence(std::string_view open, std::string_view close, const auto& readItem) {
        Expect(open);
        if (++_depth > MAX_DEPTH)
            Fail("Values are nested too deeply");
        if (!TryRead(close)) {
            do
                readItem();
            while (TryRead(","));
            Expect(close);
        }
        --_depth;
    }

    bool ReadBool();
    std::string_view ReadRawString();
    std::string_view ReadRawNumber();
    char32_t TakeCodePoint(std::string_view& raw) const;

    /// What is left after any whitespace.
    std::string_view Ahead();
    bool TryRead(std::string_view token);
    void Expect(std::string_view token);

    std::string_view _text;
    std::size_t _position = 0;
    int _depth = 0;
};

} // namespace Engine
