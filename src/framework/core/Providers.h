#pragma once

#include "framework/core/FontSettingAsset.h"
#include "framework/core/Language.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

// What the framework asks of the game. Each service answers from a built-in default until the game registers its own.
namespace Vantor {

class ILanguageProvider {
public:
    virtual ~ILanguageProvider() = default;
    virtual LanguageType CurrentLanguage() const = 0;
    virtual std::span<const LanguageType> SupportedLanguages() const = 0;
};

class ITextProvider {
public:
    virtual ~ITextProvider() = default;
    virtual std::string FindText(std::string_view textKey) const = 0;
    virtual bool Exists(std::string_view textKey) const = 0;
};

class IFontSettingProvider {
public:
    virtual ~IFontSettingProvider() = default;
    virtual bool NeedCustomFont(LanguageType languageType) const = 0;
    virtual std::shared_ptr<FontSettingAsset> FindFontAsset(LanguageType languageType) const = 0;
};

class IAudioSettingProvider {
public:
    virtual ~IAudioSettingProvider() = default;
    /// 0 to 1.
    virtual float BgmVolume() const = 0;
    virtual float SeVolume() const = 0;
};

/// Holds the one provider of a static service.
template <class Interface>
class ProviderService {
public:
    static void Register(std::unique_ptr<Interface> provider) { _provider = std::move(provider); }

protected:
    template <class DefaultProvider>
    static const Interface& Provider() {
        if (!_provider)
            _provider = std::make_unique<DefaultProvider>();
        return *_provider;
    }

private:
    static inline std::unique_ptr<Interface> _provider;
};

/// By default: the device's language (else English), with Japanese alone supported.
class LanguageProvider : public ProviderService<ILanguageProvider> {
public:
    static LanguageType CurrentLanguage();
    static std::span<const LanguageType> SupportedLanguages();

private:
    class DefaultProvider;
};

/// By default no key has a text.
class TextProvider : public ProviderService<ITextProvider> {
public:
    /// The key itself when it has no text.
    static std::string Find(std::string_view textKey);
    static bool Exists(std::string_view textKey);

private:
    class DefaultProvider;
};

/// By default no language needs a font of its own.
class FontSettingProvider : public ProviderService<IFontSettingProvider> {
public:
    static bool NeedCustomFont(LanguageType languageType);
    static std::shared_ptr<FontSettingAsset> FindFontAsset(LanguageType languageType);

private:
    class DefaultProvider;
};

/// By default both volumes are full.
class AudioSettingProvider : public ProviderService<IAudioSettingProvider> {
public:
    static float BgmVolume();
    static float SeVolume();

private:
    class DefaultProvider;
};

} // namespace Vantor
