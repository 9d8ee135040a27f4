/*
 * Turns a picture number into a sprite and shows it scaled to the space it has. PictureDialog asks
 * ImageCache, which asks ImageLoader on a miss; both keep what they loaded in static members, so
 * it is shared between dialogs.
 */
#include "home/settings/PictureDialog.h"

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/input/InputBlocker.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

constexpr std::string_view DEFAULT_PICTURE = "Images/Mirra/cat_default";

} // namespace

std::string ImageLoader::GetResourcePath(int pictureId) {
    return fmt::format("Images/Mirra/cat_{}", pictureId);
}

std::shared_ptr<const Engine::Texture> ImageLoader::Load(int pictureId) {
    if (auto texture = Engine::Resources::Load<Engine::Texture>(GetResourcePath(pictureId)))
        return texture;
    // Loaded on first need and then kept; a failed load is tried again at the next call.
    if (!_default)
        _default = Engine::Resources::Load<Engine::Texture>(DEFAULT_PICTURE);
    return _default;
}

std::shared_ptr<const Engine::Sprite> ImageCache::GetOrLoad(int pictureId) {
    if (const auto cached = _cache.find(pictureId); cached != _cache.end())
        return cached->second;
    auto texture = ImageLoader::Load(pictureId);
    // A null is not cached, so a later call tries again. The fallback picture, however, is cached
    // under the number that asked for it.
    if (!texture)
        return nullptr;
    auto sprite = Engine::Sprite::Whole(std::move(texture));
    _cache.emplace(pictureId, sprite);
    return sprite;
}

void PictureDialog::OnCreate() {
    DialogBoxBaseWithSound::OnCreate();
    _wiring.inputBlocker.OnClicked.Set({this, &PictureDialog::OnReceiveBackKeyEvent});
}

void PictureDialog::Initialize(int pictureId) {
    const auto sprite = ImageCache::GetOrLoad(pictureId);
    _wiring.image.SetSprite(sprite);
    if (sprite)
        ResizeImage(*sprite->texture);
}

// Both sides of pictureSize must be above zero, as they divide. In an area of 600 by 400, a
// picture of 300 by 100 would be 200 high at full width and gets 600 by 200; one of 100 by 200
// would be 1200 high, so the height decides and it gets 200 by 400.
Engine::Vec2 PictureDialog::FittedSize(Engine::Vec2 maxSize, Engine::Vec2 pictureSize) {
    const float heightAtFullWidth = maxSize.x / pictureSize.x * pictureSize.y;
    if (maxSize.y > heightAtFullWidth)
        return {maxSize.x, heightAtFullWidth};
    return {maxSize.y / pictureSize.y * pictureSize.x, maxSize.y};
}

void PictureDialog::ResizeImage(const Engine::Texture& texture) {
    const Engine::Placement& area = _wiring.maxSize.Placement();
    const Engine::Vec2 size = FittedSize(area.offsetMax - area.offsetMin, texture.Picture().size.AsVec2());
    _wiring.image.RectTransform().Placement() = Engine::Placement::At({0.5f, 0.5f}, size);
}

} // namespace Vantor
