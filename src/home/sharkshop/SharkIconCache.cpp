#include "home/sharkshop/SharkIconCache.h"

#include <fmt/format.h>

namespace Vantor {

namespace {
std::string IconName(int sharkType) {
    return fmt::format("shark_icon_{}", sharkType);
}
} // namespace

std::shared_ptr<const Engine::Sprite> SharkIconCache::Find(int sharkType) {
    if (const auto cached = _cache.find(sharkType); cached != _cache.end())
        return cached->second;
    if (!_atlas)
        return _cache.emplace(sharkType, nullptr).first->second;
    const std::string name = IconName(sharkType);
    auto sprite = _atlas->GetSprite(name);
    // One still to come is asked for again, and kept once it is there.
    if (!sprite && _atlas->IsPending(name))
        return nullptr;
    return _cache.emplace(sharkType, std::move(sprite)).first->second;
}

bool SharkIconCache::IsPending(int sharkType) const {
    return !_cache.contains(sharkType) && _atlas && _atlas->IsPending(IconName(sharkType));
}

} // namespace Vantor
