/*
 * Keeps a type's formatter once a resolver has supplied it; a type that has none is searched for
 * again each time.
 */
#include "engine/io/json/CompositeResolver.h"

namespace Engine {

const AnyJsonFormatter* CompositeResolver::FindFormatter(std::type_index type) const {
    const AnyJsonFormatter*& formatter = _cache[type];
    for (auto resolver = _resolvers.begin(); !formatter && resolver != _resolvers.end(); ++resolver)
        formatter = (*resolver)->FindFormatter(type);
    return formatter;
}

} // namespace Engine
