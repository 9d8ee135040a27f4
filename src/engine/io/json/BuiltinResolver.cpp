/*
 * Registers a `PlainFormatter` for each type that the reader and writer handle by themselves,
 * without asking the resolver for parts.
 */
#include "engine/io/json/BuiltinResolver.h"

namespace Engine {
namespace {

template <class T>
class PlainFormatter final : public JsonFormatter<T> {
public:
    void Serialize(JsonWriter& writer, const T& value, const JsonFormatterResolver&) const override {
        writer.Write(value);
    }

    std::optional<T> Deserialize(JsonReader& reader, const JsonFormatterResolver&) const override {
        // Only text may be null. For a bool or a number the `null` stays unread, and `Read` then
        // fails on it.
        if (std::same_as<T, std::string> && reader.TryReadNull())
            return std::nullopt;
        return reader.Read<T>();
    }
};

} // namespace

BuiltinResolver::BuiltinResolver() {
    Add<PlainFormatter<bool>, PlainFormatter<std::int32_t>, PlainFormatter<std::int64_t>, PlainFormatter<float>,
        PlainFormatter<double>, PlainFormatter<std::string>>();
}

} // namespace Engine
