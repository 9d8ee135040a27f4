/*
 * Holds the font of one language at a time and hangs it on the default font as its single
 * fallback. Initialize loads the default font and must come before any Reload.
 */
#include "platform/FontSettingCache.h"

#include "engine/core/Resources.h"
#include "engine/ui/text/Font.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"

#include <stdexcept>

namespace Vantor {

using Engine::Resources;

void FontSettingCache::Initialize(LanguageType languageType) {
    _default = Resources::Require<FontSettingAsset>(ResourcePath::Font::SETTING_DEFAULT);
    _default->SdfFont()->SetFallbacks({});
    Reload(languageType);
}

void FontSettingCache::Reload(LanguageType languageType) {
    if (!_default)
        throw std::logic_error("The font cache has not been initialised");
    // Loaded before any member changes, so if the load throws, the previous font, language and
    // fallback stay as they were.
    _currentFont = LoadFromResources(languageType);
    _currentLanguage = languageType;
    _default->SdfFont()->SetFallbacks({_currentFont->SdfFont()});
}

std::shared_ptr<FontSettingAsset> FontSettingCache::LoadFromResources(LanguageType languageType) {
    if (!FontSettingProvider::NeedCustomFont(languageType))
        return Resources::Require<FontSettingAsset>(ResourcePath::Font::SETTING_MAIN_FALLBACK);
    return Resources::Require<FontSettingAsset>(
        std::string(ResourcePath::Font::SETTING_CUSTOM_PREFIX).append(Language::ToLanguageCode(languageType)));
}

std::shared_ptr<FontSettingAsset> FontSettingCache::GetOrLoadFromCache(LanguageType languageType) {
    // Asking for another language replaces the cached font and switches the default font's
    // fallback too, so this is more than a lookup.
    if (languageType != _currentLanguage)
        Reload(languageType);
    return _currentFont;
}

} // namespace Vantor
