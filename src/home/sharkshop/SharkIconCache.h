#pragma once

#include "engine/ui/Sprite.h"

#include <map>
#include <memory>

namespace Vantor {

/// The species' icons, each taken from the atlas once: "shark_icon_{type}".
class SharkIconCache {
public:
    /// With no atlas, every species is without an icon.
    explicit SharkIconCache(std::shared_ptr<const Engine::SpriteAtlas> atlas) : _atlas(std::move(atlas)) {}
    SharkIconCache(const SharkIconCache&) = delete;
    SharkIconCache& operator=(const SharkIconCache&) = delete;
    ~SharkIconCache() { Dispose(); }

    /// Null for a species that has no icon.
    std::shared_ptr<const Engine::Sprite> Find(int sharkType);
    /// Lets go of every sprite that it took.
    void Dispose() { _cache.clear(); }

private:
    std::shared_ptr<const Engine::SpriteAtlas> _atlas;
    std::map<int, std::shared_ptr<const Engine::Sprite>> _cache;
};

} // namespace Vantor
