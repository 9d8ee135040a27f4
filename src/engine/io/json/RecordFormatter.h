#pragma once

#include "engine/io/json/JsonFormatter.h"

#include <algorithm>
#include <array>

namespace Engine {

/// A string literal as a template argument.
template <std::size_t SIZE>
struct JsonKey {
    constexpr JsonKey(const char (&literal)[SIZE]) { std::copy_n(literal, SIZE, characters); }
    char characters[SIZE];
};

template <JsonKey NAME, class T>
struct JsonMember {
    static constexpr std::string_view KEY = NAME.characters;
    using Type = T;
};

/// A record as a JSON object, given its `JsonMember`s. The record has a `Serialize` that writes them and a constructor
/// that takes them, both in that order.
///
/// Keys are read in any order and matched as raw bytes; unknown ones are skipped. A member that is missing, or `null`
/// where its type allows that, is given to the constructor as a default-constructed value.
template <class Record, class... Members>
class RecordFormatter final : public JsonFormatter<Record> {
public:
    RecordFormatter() { _stringByteKeys.front().front() = '{'; }

    void Serialize(JsonWriter& writer, const Record& record, const JsonFormatterResolver& resolver) const override {
        record.Serialize(writer, resolver, _stringByteKeys);
    }

    std::optional<Record> Deserialize(JsonReader& reader, const JsonFormatterResolver& resolver) const override {
        if (reader.TryReadNull())
            return std::nullopt;
        return ReadMembers(reader, resolver, typename Members::Type{}...);
    }

private:
    static Record ReadMembers(JsonReader& reader, const JsonFormatterResolver& resolver,
                              typename Members::Type... values) {
        const auto read = [&]<class T>(T& value) {
            value = resolver.Read<T>(reader).value_or(T{});
            return true;
        };
        reader.ReadObject([&](std::string_view key) {
            if (!((key == Members::KEY && read(values)) || ...))
                reader.SkipValue();
        });
        return Record(std::move(values)...);
    }

    std::array<std::string, sizeof...(Members)> _stringByteKeys{
        std::string(",\"").append(Members::KEY).append("\":")...};
};

} // namespace Engine
