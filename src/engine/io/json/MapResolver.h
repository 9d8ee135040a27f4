/*
 * Gives each resolver type one shared instance, built on first use. `Self` fills the map by
 * calling `Add` in its constructor. Lookups return pointers to formatters that the map owns.
 */
#pragma once

#include "engine/io/json/JsonFormatter.h"

#include <map>
#include <memory>

namespace Engine {

/// Base of a resolver `Self` that has a fixed set of formatters, which its constructor adds.
template <class Self>
class MapResolver : public JsonFormatterResolver {
public:
    static const Self& Instance() {
        static const Self instance;
        return instance;
    }

    static int TypeCount() { return static_cast<int>(Instance()._formatterMap.size()); }

    const AnyJsonFormatter* FindFormatter(std::type_index type) const final {
        const auto found = _formatterMap.find(type);
        return found == _formatterMap.end() ? nullptr : found->second.get();
    }

protected:
    // The key comes from the formatter's own `Value`, which is what makes the unchecked cast in
    // `GetFormatter` fit.
    template <class... Formatters>
    void Add() {
        (Add(typeid(typename Formatters::Value), std::make_unique<Formatters>()), ...);
    }

private:
    void Add(std::type_index type, std::unique_ptr<AnyJsonFormatter> formatter) {
        // If a type is added twice, the last formatter stays.
        _formatterMap[type] = std::move(formatter);
    }

    std::map<std::type_index, std::unique_ptr<AnyJsonFormatter>> _formatterMap;
};

} // namespace Engine
