#pragma once

#include "engine/io/json/JsonReader.h"
#include "engine/io/json/JsonWriter.h"

#include <optional>
#include <span>
#include <typeindex>

namespace Engine {

class JsonFormatterResolver;

class AnyJsonFormatter {
public:
    virtual ~AnyJsonFormatter() = default;
};

/// Writes and reads one type, and keeps nothing between calls. It asks the resolver for the formatters of its parts.
template <class T>
class JsonFormatter : public AnyJsonFormatter {
public:
    using Value = T;

    virtual void Serialize(JsonWriter& writer, const T& value, const JsonFormatterResolver& resolver) const = 0;
    /// None for `null`, where the type allows that: texts, records and collections do.
    virtual std::optional<T> Deserialize(JsonReader& reader, const JsonFormatterResolver& resolver) const = 0;
};

/// Finds formatters by type. They last as long as the process.
class JsonFormatterResolver {
public:
    virtual ~JsonFormatterResolver() = default;

    /// Null when it has none for the type; otherwise a `JsonFormatter` of exactly that type.
    virtual const AnyJsonFormatter* FindFormatter(std::type_index type) const = 0;

    template <class T>
    const JsonFormatter<T>* GetFormatter() const {
        return static_cast<const JsonFormatter<T>*>(FindFormatter(typeid(T)));
    }

    // These throw when a type has no formatter.
    template <class T>
    void Write(JsonWriter& writer, const T& value) const {
        Require<T>().Serialize(writer, value, *this);
    }
    template <class T>
    void Write(JsonWriter& writer, const std::optional<T>& value) const {
        value ? Write(writer, *value) : writer.WriteNull();
    }
    template <class T>
    std::optional<T> Read(JsonReader& reader) const {
        return Require<T>().Deserialize(reader, *this);
    }

private:
    template <class T>
    const JsonFormatter<T>& Require() const {
        if (const JsonFormatter<T>* formatter = GetFormatter<T>())
            return *formatter;
        throw JsonError(std::string("No JSON formatter is registered for ") + typeid(T).name());
    }
};

/// What goes before each member of a record: a brace or a comma, the quoted key and a colon.
using JsonKeys = std::span<const std::string>;

/// The body of a record's `Serialize`. It takes one member for each key.
template <class... Members>
void WriteJsonRecord(JsonWriter& writer, const JsonFormatterResolver& resolver, JsonKeys keys,
                     const Members&... members) {
    if (keys.size() != sizeof...(Members))
        throw std::logic_error("A record and its formatter disagree on its members");
    auto key = keys.begin();
    ((writer.WriteRaw(*key++), resolver.Write(writer, members)), ...);
    writer.WriteRaw("}");
}

} // namespace Engine
