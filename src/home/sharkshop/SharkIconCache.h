#pragma once

#include "engine/ui/Sprite.h"

#include <map>
#include <memory>
#include <string_view>

namespace Vantor {

/// The species' icons by name, "shark_icon_{type}". Some may still be on their way when they are first asked for.
class SharkIconAtlas {
public:
    virtual ~SharkIconAtlas() = default;

    /// Null when there is none of that name, or while it is still to come. Asking for one that is to come puts it
    /// first in line.
    virtual std::shared_ptr<const Engine::Sprite> GetSprite(std::string_view name) = 0;
    /// Whether a sprite of that name that is not there yet is still to come.
    virtual bool IsPending(std::string_view name) const = 0;
};

/// The species' icons, each taken from the atlas once it is there.
class SharkIconCache {
public:
    /// With no atlas, every species is without an icon.
    explicit SharkIconCache(std::shared_ptr<SharkIconAtlas> atlas) : _atlas(std::move(atlas)) {}
    SharkIconCache(const SharkIconCache&) = delete;
    SharkIconCache& operator=(const SharkIconCache&) = delete;
    ~SharkIconCache() { Dispose(); }

    /// Null for a species that has no icon, or whose icon is still to come.
    std::shared_ptr<const Engine::Sprite> Find(int sharkType);
    /// Whether `Find` may yet give an icon where it gave none.
    bool IsPending(int sharkType) const;
    /// Lets go of every sprite that it took.
    void Dispose() { _cache.clear(); }

private:
    std::shared_ptr<SharkIconAtlas> _atlas;
    std::map<int, std::shared_ptr<const Engine::Sprite>> _cache;
};

} // namespace Vantor
