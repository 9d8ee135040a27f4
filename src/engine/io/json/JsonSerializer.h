#pragma once

#include "engine/io/json/BuiltinResolver.h"

namespace Engine {

/// Whole values to and from JSON text. Every failure is a `JsonError`.
class JsonSerializer {
public:
    /// The built-in resolver until another is set, which must then last as long as the process.
    static const JsonFormatterResolver& DefaultResolver() { return _default ? *_default : BuiltinResolver::Instance(); }
    static void SetDefaultResolver(const JsonFormatterResolver& resolver) { _default = &resolver; }

    template <class T>
    static std::string Serialize(const T& value) {
        JsonWriter writer;
        DefaultResolver().Write(writer, value);
        return writer.TakeText();
    }

    /// None for `null`.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text) {
        JsonReader reader(text);
        std::optional<T> value = DefaultResolver().Read<T>(reader);
        reader.ReadEnd();
        return value;
    }

private:
    static inline const JsonFormatterResolver* _default = nullptr;
};

} // namespace Engine
