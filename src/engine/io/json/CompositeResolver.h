#pragma once

#include "engine/io/json/JsonFormatter.h"

#include <map>
#include <vector>

namespace Engine {

/// Asks other resolvers in order, and remembers the first answer for each type.
class CompositeResolver final : public JsonFormatterResolver {
public:
    /// The resolvers must outlive it.
    explicit CompositeResolver(std::vector<const JsonFormatterResolver*> resolvers)
        : _resolvers(std::move(resolvers)) {}

    const AnyJsonFormatter* FindFormatter(std::type_index type) const override;

private:
    std::vector<const JsonFormatterResolver*> _resolvers;
    mutable std::map<std::type_index, const AnyJsonFormatter*> _cache;
};

} // namespace Engine
