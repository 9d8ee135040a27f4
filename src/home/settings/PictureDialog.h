#pragma once

#include "framework/ui/widgets/WithSound.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Image;
class RectTransform;
struct Sprite;
class Texture;
} // namespace Engine

namespace Vantor {

class InputBlocker;

/// Loads the numbered pictures; a number without one gets the fallback picture.
class ImageLoader {
public:
    static std::string GetResourcePath(int pictureId);
    /// Null only when the fallback is missing as well.
    static std::shared_ptr<const Engine::Texture> Load(int pictureId);

private:
    static inline std::shared_ptr<const Engine::Texture> _default;
};

/// The sprites of the numbered pictures, each made once.
class ImageCache {
public:
    static std::shared_ptr<const Engine::Sprite> GetOrLoad(int pictureId);
    /// Forgets the sprites, which live on where they are shown.
    static void Clear() { _cache.clear(); }

private:
    static inline std::map<int, std::shared_ptr<const Engine::Sprite>> _cache;
};

/// Shows one numbered picture as large as `maxSize` allows in its own proportions. A tap beside it closes it.
class PictureDialog final : public DialogBoxBaseWithSound {
public:
    /// Nothing in the game opens it.
    static constexpr std::string_view TEMPLATE_PATH = "Prefabs/UI/PictureDialog";

    struct Wiring {
        Engine::Image& image;
        /// Of a fixed size, the most that the picture may take.
        Engine::RectTransform& maxSize;
        InputBlocker& inputBlocker;
    };

    PictureDialog(const DialogBoxBaseWithSound::Wiring& dialog, const Wiring& wiring)
        : DialogBoxBaseWithSound(dialog), _wiring(wiring) {}

    void Initialize(int pictureId);

    /// The largest size of a picture of `pictureSize` pixels that fits in `maxSize`, in its proportions.
    static Engine::Vec2 FittedSize(Engine::Vec2 maxSize, Engine::Vec2 pictureSize);

    void OnReceiveBackKeyEvent() override { RemoveFromStack(); }

private:
    void OnCreate() override;
    void ResizeImage(const Engine::Texture& texture);

    Wiring _wiring;
};

} // namespace Vantor
