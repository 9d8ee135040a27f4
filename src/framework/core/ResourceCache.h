#pragma once

#include "engine/core/Resources.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Vantor {

/// Keeps the assets it has loaded, and remembers which paths had none.
template <class T>
class ResourceCache {
public:
    std::shared_ptr<T> GetOrLoad(std::string_view resourcePath) {
        auto entry = _cache.find(resourcePath);
        if (entry == _cache.end())
            entry = _cache.emplace(resourcePath, Engine::Resources::Load<T>(resourcePath)).first;
        return entry->second;
    }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> _cache;
};

} // namespace Vantor
