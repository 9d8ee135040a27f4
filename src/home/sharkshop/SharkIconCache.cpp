#include "home/sharkshop/SharkIconCache.h"

#include <fmt/format.h>

namespace Vantor {

std::shared_ptr<const Engine::Sprite> SharkIconCache::Find(int sharkType) {
    if (const auto cached = _cache.find(sharkType); cached != _cache.end())
        return cached->second;
    auto sprite = _atlas ? _atlas->GetSprite(fmt::format("shark_icon_{}", sharkType)) : nullptr;
    return _cache.emplace(sharkType, std::move(sprite)).first->second;
}

} // namespace Vantor
