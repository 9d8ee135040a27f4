#include "content/kit/KitAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/Stage.h"
#include "engine/io/TextFile.h"
#include "framework/core/FontSettingAsset.h"
#include "framework/core/Language.h"
#include "framework/core/ResourcePath.h"

#include <fmt/core.h>

#include <sstream>

namespace Vantor::KitAssets {
namespace {

using namespace Engine;

/// The atlas lives on a kept object: freed with the other unused assets, it would be packed anew for every scene.
struct AtlasHolder final : Component {
    explicit AtlasHolder(std::span<const SpriteAtlas::Source> sources) : atlas(sources) {}

    SpriteAtlas atlas;
};

std::vector<SpriteAtlas::Source> LoadSprites() {
    std::vector<SpriteAtlas::Source> sources;
    std::istringstream index(Resources::Require<TextFile>("Sprites/index")->text);
    std::string name;
    for (float border = 0; index >> name >> border;)
        sources.push_back({name, Resources::Require<Texture>("Sprites/" + name)->Picture(), Vec4(border)});
    return sources;
}

/// A language's font, which falls back on the symbol font for what no alphabet has, such as the emoji that a player
/// may type.
void RegisterFontSetting(std::string_view path, std::string_view fontPath) {
    Resources::Register<FontSettingAsset>(std::string(path), [fontPath] {
        const auto font = Resources::Require<Engine::Font>(fontPath);
        if (font->Fallbacks().empty())
            font->SetFallbacks({Resources::Require<Engine::Font>("Fonts/Symbols")});
        return std::make_shared<FontSettingAsset>(font, font);
    });
}

Sound LoadSound(std::string_view name) {
    return Resources::Load<AudioClip>(fmt::format("Audio/SE/UI/{}", name));
}

} // namespace

void Register() {
    Stage::KeptRoot().Add<AtlasHolder>(LoadSprites());

    RegisterFontSetting(ResourcePath::Font::SETTING_DEFAULT, "Fonts/Latin");
    RegisterFontSetting(ResourcePath::Font::SETTING_MAIN_FALLBACK, "Fonts/Japanese");
    // The game is not offered in these, but a save may name one. It then reads the English texts.
    using namespace Language::LanguageCode;
    for (const std::string_view code : {CHINESE_TRADITIONAL, CHINESE_SIMPLIFIED, KOREAN})
        RegisterFontSetting(fmt::format("{}{}", ResourcePath::Font::SETTING_CUSTOM_PREFIX, code), "Fonts/Japanese");
}

std::shared_ptr<const Engine::Sprite> Sprite(std::string_view name) {
    auto sprite = Stage::KeptRoot().Get<AtlasHolder>().atlas.GetSprite(name);
    if (!sprite)
        throw std::invalid_argument(fmt::format("There is no sprite \"{}\"", name));
    return sprite;
}

std::shared_ptr<Engine::Font> Font() {
    return Resources::Require<FontSettingAsset>(ResourcePath::Font::SETTING_DEFAULT)->SdfFont();
}

std::shared_ptr<const DialogSoundSetting> DialogSounds() {
    return std::make_shared<DialogSoundSetting>(LoadSound("open"), LoadSound("close"));
}

std::shared_ptr<const ButtonSoundSetting> ButtonSounds() {
    return std::make_shared<ButtonSoundSetting>(LoadSound("tap"));
}

} // namespace Vantor::KitAssets
