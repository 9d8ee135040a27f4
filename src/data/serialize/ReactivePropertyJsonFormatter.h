/*
 * Stores an observable as the bare value inside it, so a balance of 5 points is written as 5 with
 * no object around it. Reading builds a new observable around the value, which therefore starts
 * without subscribers.
 */
#pragma once

#include "engine/core/Observable.h"
#include "engine/io/json/BuiltinResolver.h"

namespace Vantor::Serialize {

/// An observable as its plain current value. Nobody is notified either way.
template <class T>
class ReactivePropertyJsonFormatter final : public Engine::JsonFormatter<Engine::Observable<T>> {
public:
    void Serialize(Engine::JsonWriter& writer, const Engine::Observable<T>& property,
                   const Engine::JsonFormatterResolver&) const override {
        // Goes to the built-in resolver directly and leaves the one passed in unused.
        Engine::BuiltinResolver::Instance().Write(writer, property.Value());
    }

    std::optional<Engine::Observable<T>> Deserialize(Engine::JsonReader& reader,
                                                     const Engine::JsonFormatterResolver&) const override {
        // T is itself optional here, so the text is asked for as a plain string. The branch is
        // chosen at compile time, so the reader is never instantiated for an optional string.
        if constexpr (std::same_as<T, std::optional<std::string>>)
            return Engine::Observable<T>(Engine::BuiltinResolver::Instance().Read<std::string>(reader));
        else
            return Engine::Observable<T>(reader.Read<T>());
    }
};

using ReactiveIntPropertyJsonFormatter = ReactivePropertyJsonFormatter<int>;
using ReactiveLongPropertyJsonFormatter = ReactivePropertyJsonFormatter<std::int64_t>;
using ReactiveBoolPropertyJsonFormatter = ReactivePropertyJsonFormatter<bool>;
using ReactiveStringPropertyJsonFormatter = ReactivePropertyJsonFormatter<std::optional<std::string>>;
using ReactiveFloatPropertyJsonFormatter = ReactivePropertyJsonFormatter<float>;
using ReactiveDoublePropertyJsonFormatter = ReactivePropertyJsonFormatter<double>;

} // namespace Vantor::Serialize
