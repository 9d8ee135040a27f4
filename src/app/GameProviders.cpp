/*
 * Answers the framework's questions about language, text, fonts and volume by passing them on to
 * the save's settings, the string master and the font cache. The save must be restored before the
 * language or a volume is asked for.
 */
#include "app/GameProviders.h"

#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "platform/FontSettingCache.h"

#include <algorithm>

namespace Vantor {
namespace {

// Turns a stored percentage into a gain from 0 to 1: 70 gives 0.7, while 150 is held at 1 and -5
// at 0.
float ToVolume(int percent) {
    return std::clamp(static_cast<float>(percent) * 0.01f, 0.0f, 1.0f);
}

} // namespace

LanguageType LanguageProviderImpl::CurrentLanguage() const {
    return UserData::Instance().Setting().Language();
}

std::string TextProviderImpl::FindText(std::string_view textKey) const {
    return MasterData::StringMaster().FindText(textKey);
}

bool TextProviderImpl::Exists(std::string_view textKey) const {
    return MasterData::StringMaster().Exists(textKey);
}

bool FontSettingProviderImpl::NeedCustomFont(LanguageType languageType) const {
    using enum LanguageType;
    return languageType == ChineseTraditional || languageType == ChineseSimplified || languageType == Korean;
}

std::shared_ptr<FontSettingAsset> FontSettingProviderImpl::FindFontAsset(LanguageType languageType) const {
    return FontSettingCache::GetOrLoadFromCache(languageType);
}

float AudioSettingProviderImpl::BgmVolume() const {
    return ToVolume(UserData::Instance().Setting().BgmVolume());
}

float AudioSettingProviderImpl::SeVolume() const {
    return ToVolume(UserData::Instance().Setting().SeVolume());
}

} // namespace Vantor
