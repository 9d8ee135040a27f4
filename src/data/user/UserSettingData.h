#pragma once

#include "engine/io/json/JsonFormatter.h"
#include "framework/core/DeviceOptimizer.h"
#include "framework/core/Language.h"

namespace Vantor {

/// Nothing is checked here, and a save can hold any number.
class UserSettingData {
public:
    UserSettingData() = default;
    UserSettingData(int seVolume, int bgmVolume, int language, int graphicsSetting, int bgmIndex, int disableSharkBite);

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const;

    /// 0 to 100.
    int SeVolume() const { return _seVolume; }
    int BgmVolume() const { return _bgmVolume; }
    void UpdateSeVolume(int volume) { _seVolume = volume; }
    void UpdateBgmVolume(int volume) { _bgmVolume = volume; }

    int BgmIndex() const { return _bgmIndex; }
    void UpdateBgm(int bgmIndex) { _bgmIndex = bgmIndex; }

    /// Never `None`: when no language is set yet, it sets the system's.
    LanguageType Language();
    void SetLanguage(LanguageType languageType) { _language = static_cast<int>(languageType); }
    /// The device's language when the game offers it, else English.
    void SetSystemLanguage();

    Vantor::GraphicsQualityType GraphicsQualityType() const {
        return static_cast<Vantor::GraphicsQualityType>(_graphicsSetting);
    }
    void UpdateGraphicsQualitySetting(Vantor::GraphicsQualityType graphicsQualityType) {
        _graphicsSetting = static_cast<int>(graphicsQualityType);
    }

    bool CanSharkBite() const { return _disableSharkBite == 0; }
    void UpdateSharkBite(bool disableSharkBite) { _disableSharkBite = disableSharkBite; }

private:
    int _seVolume = 100;
    int _bgmVolume = 100;
    int _language = 0;
    int _graphicsSetting = 0;
    int _bgmIndex = 0;
    int _disableSharkBite = 0;
};

} // namespace Vantor
