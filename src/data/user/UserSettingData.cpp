/*
 * Holds the player's settings as the plain integers that go to the save, and settles the language
 * on first use. `Language` fills in a missing one through `SetSystemLanguage` and keeps it, so it
 * cannot be const, and a later change of the device's language has no effect on it.
 */
#include "data/user/UserSettingData.h"

#include "framework/core/Providers.h"

#include <algorithm>

namespace Vantor {

UserSettingData::UserSettingData(int seVolume, int bgmVolume, int language, int graphicsSetting, int bgmIndex,
                                 int disableSharkBite)
    : _seVolume(seVolume), _bgmVolume(bgmVolume), _language(language), _graphicsSetting(graphicsSetting),
      _bgmIndex(bgmIndex), _disableSharkBite(disableSharkBite) {}

void UserSettingData::Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                                Engine::JsonKeys keys) const {
    WriteJsonRecord(writer, resolver, keys, _seVolume, _bgmVolume, _language, _graphicsSetting, _bgmIndex,
                    _disableSharkBite);
}

LanguageType UserSettingData::Language() {
    // Only `None` is replaced: another number from the save, even one that is no language, is
    // returned as it is.
    if (static_cast<LanguageType>(_language) == LanguageType::None)
        SetSystemLanguage();
    return static_cast<LanguageType>(_language);
}

void UserSettingData::SetSystemLanguage() {
    const LanguageType system = Language::FromSystemLanguage(LanguageType::English);
    const bool isOffered = std::ranges::count(LanguageProvider::SupportedLanguages(), system) > 0;
    SetLanguage(isOffered ? system : LanguageType::English);
}

} // namespace Vantor
