#pragma once

#include "framework/core/Providers.h"

#include <array>

// The game's answers to the framework. Each reads the player's settings anew at every call.
namespace Vantor {

class LanguageProviderImpl final : public ILanguageProvider {
public:
    LanguageType CurrentLanguage() const override;
    std::span<const LanguageType> SupportedLanguages() const override { return _supportedLanguages; }

private:
    std::array<LanguageType, 2> _supportedLanguages{LanguageType::Japanese, LanguageType::English};
};

/// Follows a change of language only after `MasterData::Reset`.
class TextProviderImpl final : public ITextProvider {
public:
    std::string FindText(std::string_view textKey) const override;
    bool Exists(std::string_view textKey) const override;
};

class FontSettingProviderImpl final : public IFontSettingProvider {
public:
    bool NeedCustomFont(LanguageType languageType) const override;
    std::shared_ptr<FontSettingAsset> FindFontAsset(LanguageType languageType) const override;
};

class AudioSettingProviderImpl final : public IAudioSettingProvider {
public:
    float BgmVolume() const override;
    float SeVolume() const override;
};

} // namespace Vantor
