/*
 * Formats lists and dictionaries as JSON arrays and objects, and leaves what they hold to the
 * resolver. Reading passes each element through `ReadJsonElement`, which turns a null into an
 * error. The formatters keep no state, since the position and the nesting depth belong to the
 * reader.
 */
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/io/json/JsonFormatter.h"

#include <memory>
#include <vector>

namespace Engine {

/// A collection may be `null`, but nothing in it may.
template <class T>
T ReadJsonElement(JsonReader& reader, const JsonFormatterResolver& resolver) {
    std::optional<T> element = resolver.Read<T>(reader);
    if (!element)
        reader.Fail("A collection holds null");
    return std::move(*element);
}

/// A list of records, each with an address of its own, as a JSON array.
template <class T>
class ListFormatter final : public JsonFormatter<std::vector<std::shared_ptr<T>>> {
public:
    using List = std::vector<std::shared_ptr<T>>;

    void Serialize(JsonWriter& writer, const List& list, const JsonFormatterResolver& resolver) const override {
        writer.WriteRaw("[");
        for (std::string_view separator; const auto& element : list) {
            // `exchange` returns the empty separator the first time and leaves a comma for later
            // rounds: three elements give `[a,b,c]`, none gives `[]`.
            writer.WriteRaw(std::exchange(separator, ","));
            // The pointer is followed without a check, so a list must not hold null pointers.
            resolver.Write(writer, *element);
        }
        writer.WriteRaw("]");
    }

    std::optional<List> Deserialize(JsonReader& reader, const JsonFormatterResolver& resolver) const override {
        if (reader.TryReadNull())
            return std::nullopt;
        List list;
        reader.ReadArray([&] { list.push_back(std::make_shared<T>(ReadJsonElement<T>(reader, resolver))); });
        return list;
    }
};

/// A dictionary with text or integer keys as a JSON object. A key that comes twice fails the read.
template <class Key, class T>
class DictionaryFormatter final : public JsonFormatter<Dictionary<Key, T>> {
public:
    using Entries = Dictionary<Key, T>;

    void Serialize(JsonWriter& writer, const Entries& entries, const JsonFormatterResolver& resolver) const override {
        writer.WriteRaw("{");
        for (std::string_view separator; const auto& [key, value] : entries) {
            writer.WriteRaw(std::exchange(separator, ","));
            // A JSON key has to be a string, so the integer 7 is written as `"7"`, and `ToKey`
            // turns it back.
            if constexpr (std::integral<Key>)
                writer.Write(std::to_string(key));
            else
                writer.Write(key);
            writer.WriteRaw(":");
            resolver.Write(writer, value);
        }
        writer.WriteRaw("}");
    }

    std::optional<Entries> Deserialize(JsonReader& reader, const JsonFormatterResolver& resolver) const override {
        if (reader.TryReadNull())
            return std::nullopt;
        Entries entries;
        reader.ReadObject([&](std::string_view name) {
            Key key = ToKey(reader, name);
            // The value is read before `Add` can refuse the key, so the error for a duplicate
            // gives the position just after the second value.
            if (!entries.Add(std::move(key), ReadJsonElement<T>(reader, resolver)))
                reader.Fail("A key comes twice");
        });
        return entries;
    }

private:
    static Key ToKey(const JsonReader& reader, std::string_view name) {
        if constexpr (std::integral<Key>)
            return reader.ToNumber<Key>(name);
        else
            return reader.Unescape(name);
    }
};

} // namespace Engine
