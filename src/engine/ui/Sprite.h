#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <span>
#include <string>

namespace Engine {

/// A part of a texture. One of its pixels is one canvas unit.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    /// In pixels from the texture's lower left.
    Rect area;
    /// Left, bottom, right and top: the pixels that keep their size when the sprite is sliced.
    Vec4 border{0};
    /// Nothing shows within the border, so that a sliced image leaves its middle out: the rim of a large panel would
    /// otherwise cost a software renderer every pixel of the panel again.
    bool hollow = false;

    static std::shared_ptr<const Sprite> Whole(std::shared_ptr<const Texture> texture);

    /// The texture coordinates of the lower-left (`min`) and upper-right (`max`) corners.
    Rect OuterUv() const;
    /// The same within the border.
    Rect InnerUv() const;
};

/// Sprites by name that share one texture, so that they are drawn in one batch.
class SpriteAtlas {
public:
    struct Source {
        std::string name;
        Bitmap picture;
        Vec4 border{0};
    };

    /// Throws when they do not fit the largest texture that every device takes.
    explicit SpriteAtlas(std::span<const Source> sources);

    /// Null when there is none of that name.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _sprites;
};

} // namespace Engine
