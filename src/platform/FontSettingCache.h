#pragma once

#include "framework/core/FontSettingAsset.h"
#include "framework/core/Language.h"

#include <memory>

namespace Vantor {

/// Holds the fonts of one language, and makes them the one fallback of the default font that every label uses.
class FontSettingCache {
public:
    static void Initialize(LanguageType languageType);
    /// After `Initialize`.
    static void Reload(LanguageType languageType);

    static std::shared_ptr<FontSettingAsset> LoadFromResources(LanguageType languageType);
    /// Reloads when asked for another language than the one held, and so changes what every label draws.
    static std::shared_ptr<FontSettingAsset> GetOrLoadFromCache(LanguageType languageType);

private:
    static inline std::shared_ptr<FontSettingAsset> _default;
    static inline std::shared_ptr<FontSettingAsset> _currentFont;
    static inline LanguageType _currentLanguage = LanguageType::None;
};

} // namespace Vantor
