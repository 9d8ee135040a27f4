/*
 * Turns the locale text in the device facts into one of the engine's languages. The text is first
 * normalised, then compared with an ordered table of prefixes.
 */
#include "desktop/services/DesktopDevice.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Desktop {

using Engine::SystemLanguage;

SystemLanguage DesktopDevice::Language() const {
    // The first match counts.
    static constexpr std::pair<std::string_view, SystemLanguage> BY_PREFIX[] = {
        {"zh-hans-", SystemLanguage::ChineseSimplified},
        {"zh-cn-", SystemLanguage::ChineseSimplified},
        {"zh-sg-", SystemLanguage::ChineseSimplified},
        {"zh-sc-", SystemLanguage::ChineseSimplified},
        {"zh-hant-", SystemLanguage::ChineseTraditional},
        {"zh-tw-", SystemLanguage::ChineseTraditional},
        {"zh-hk-", SystemLanguage::ChineseTraditional},
        {"zh-mo-", SystemLanguage::ChineseTraditional},
        {"zh-tc-", SystemLanguage::ChineseTraditional},
        {"zh-", SystemLanguage::Chinese},
        {"en-", SystemLanguage::English},
        {"fr-", SystemLanguage::French},
        {"de-", SystemLanguage::German},
        {"id-", SystemLanguage::Indonesian},
        {"it-", SystemLanguage::Italian},
        {"ja-", SystemLanguage::Japanese},
        {"ko-", SystemLanguage::Korean},
        {"pt-", SystemLanguage::Portuguese},
        {"ru-", SystemLanguage::Russian},
        {"es-", SystemLanguage::Spanish},
    };

    // The added dash lets a bare code match and keeps longer codes apart: "ja" becomes "ja-",
    // while "kok" becomes "kok-" and misses "ko-". After the next step "pt_BR.UTF-8" reads
    // "pt-br-utf---".
    std::string locale = _facts.locale + '-';
    std::ranges::transform(locale, locale.begin(),
                           [](unsigned char c) { return std::isalpha(c) ? static_cast<char>(std::tolower(c)) : '-'; });
    // Order matters for Chinese: "zh-tw-" has to be tested before the bare "zh-", which would
    // match it too.
    for (const auto& [prefix, language] : BY_PREFIX)
        if (locale.starts_with(prefix))
            return language;
    // An empty locale arrives here as "-", and "C" as "c-".
    return SystemLanguage::Other;
}

} // namespace Desktop
