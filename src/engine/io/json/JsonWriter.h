#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// Builds one compact line of JSON. The caller writes the punctuation between values.
class JsonWriter {
public:
    void WriteRaw(std::string_view bytes) { _text += bytes; }
    void WriteNull() { WriteRaw("null"); }

    void Write(bool value) { WriteRaw(value ? "true" : "false"); }
    void Write(std::int32_t value) { Write(std::int64_t{value}); }
    void Write(std::int64_t value);
    /// The fewest digits that read back as the same value. Throws when it is not finite.
    void Write(float value);
    void Write(double value);
    /// Only the quote, the backslash and the five control characters that have a letter are escaped. The other control
    /// characters are written raw, which `JsonReader` takes and a strict reader refuses.
    void Write(const std::string& text);
    /// It would be taken for a bool.
    void Write(const char*) = delete;

    std::string TakeText() { return std::exchange(_text, {}); }

private:
    std::string _text;
};

} // namespace Engine
