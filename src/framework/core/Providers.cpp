/*
 * Answers the static calls for language, texts, fonts and volumes by forwarding each one to the
 * single provider that its service holds. The nested default classes serve while nothing is
 * registered: the first call creates one, and it stays until `Register` replaces it. The provider
 * is fetched anew on each call, so a replacement takes effect from the next call on.
 */
#include "framework/core/Providers.h"

namespace Vantor {

class LanguageProvider::DefaultProvider final : public ILanguageProvider {
public:
    LanguageType CurrentLanguage() const override { return _languageType; }
    std::span<const LanguageType> SupportedLanguages() const override { return SUPPORTED; }

private:
    // Has static storage, so a span already handed out stays valid after this provider is
    // replaced.
    static constexpr LanguageType SUPPORTED[] = {LanguageType::Japanese};

    // Read once, when the first call creates this object. A device language changed later is not
    // noticed.
    LanguageType _languageType = Language::FromSystemLanguage(LanguageType::English);
};

LanguageType LanguageProvider::CurrentLanguage() {
    return Provider<DefaultProvider>().CurrentLanguage();
}

std::span<const LanguageType> LanguageProvider::SupportedLanguages() {
    return Provider<DefaultProvider>().SupportedLanguages();
}

class TextProvider::DefaultProvider final : public ITextProvider {
public:
    // Echoes the key while `Exists` reports false, so only `Exists` tells a missing text from a
    // found one.
    std::string FindText(std::string_view textKey) const override { return std::string(textKey); }
    bool Exists(std::string_view) const override { return false; }
};

std::string TextProvider::Find(std::string_view textKey) {
    return Provider<DefaultProvider>().FindText(textKey);
}

bool TextProvider::Exists(std::string_view textKey) {
    return Provider<DefaultProvider>().Exists(textKey);
}

class FontSettingProvider::DefaultProvider final : public IFontSettingProvider {
public:
    bool NeedCustomFont(LanguageType) const override { return false; }
    std::shared_ptr<FontSettingAsset> FindFontAsset(LanguageType) const override { return nullptr; }
};

bool FontSettingProvider::NeedCustomFont(LanguageType languageType) {
    return Provider<DefaultProvider>().NeedCustomFont(languageType);
}

std::shared_ptr<FontSettingAsset> FontSettingProvider::FindFontAsset(LanguageType languageType) {
    return Provider<DefaultProvider>().FindFontAsset(languageType);
}

class AudioSettingProvider::DefaultProvider final : public IAudioSettingProvider {
public:
    float BgmVolume() const override { return 1; }
    float SeVolume() const override { return 1; }
};

float AudioSettingProvider::BgmVolume() {
    return Provider<DefaultProvider>().BgmVolume();
}

float AudioSettingProvider::SeVolume() {
    return Provider<DefaultProvider>().SeVolume();
}

} // namespace Vantor
