/*
 * Translates between language numbers, text codes and the device's language by searching one
 * constant table. Each lookup compares a single column and takes another column from the row it
 * finds. A miss gives a fallback rather than an error, and the fallback differs from one function
 * to the next.
 */
#include "framework/core/Language.h"

#include "engine/services/Device.h"

#include <algorithm>

namespace Vantor::Language {
namespace {

using Engine::SystemLanguage;

struct Row {
    LanguageType type;
    std::string_view code;
    SystemLanguage system;
};

// A new language needs a row here, or lookups treat it as unknown. Row order is also the order of
// `AllLanguageCodes`, and values must be unique within a column because the first match wins.
constexpr Row LANGUAGES[] = {
    {LanguageType::English, LanguageCode::ENGLISH, SystemLanguage::English},
    {LanguageType::Japanese, LanguageCode::JAPANESE, SystemLanguage::Japanese},
    {LanguageType::ChineseTraditional, LanguageCode::CHINESE_TRADITIONAL, SystemLanguage::ChineseTraditional},
    {LanguageType::ChineseSimplified, LanguageCode::CHINESE_SIMPLIFIED, SystemLanguage::ChineseSimplified},
    {LanguageType::Korean, LanguageCode::KOREAN, SystemLanguage::Korean},
    {LanguageType::German, LanguageCode::GERMAN, SystemLanguage::German},
    {LanguageType::French, LanguageCode::FRENCH, SystemLanguage::French},
    {LanguageType::Italian, LanguageCode::ITALIAN, SystemLanguage::Italian},
    {LanguageType::Portuguese, LanguageCode::PORTUGUESE, SystemLanguage::Portuguese},
    {LanguageType::Spanish, LanguageCode::SPANISH, SystemLanguage::Spanish},
    {LanguageType::Russian, LanguageCode::RUSSIAN, SystemLanguage::Russian},
    {LanguageType::Indonesian, LanguageCode::INDONESIAN, SystemLanguage::Indonesian},
};

// The member pointer serves as the projection for `find`, so one function searches by type, code
// or system language.
template <class Column>
const Row* FindRow(Column Row::*column, Column value) {
    const Row* row = std::ranges::find(LANGUAGES, value, column);
    return row == std::end(LANGUAGES) ? nullptr : row;
}

} // namespace

std::string_view ToLanguageCode(LanguageType languageType) {
    const Row* row = FindRow(&Row::type, languageType);
    return row ? row->code : LanguageCode::NONE;
}

LanguageType ToLanguageType(std::string_view languageCode) {
    const Row* row = FindRow(&Row::code, languageCode);
    // The trip is not symmetric: `None` becomes "none", but "none" has no row and comes back as
    // `English`.
    return row ? row->type : LanguageType::English;
}

std::vector<std::string_view> AllLanguageCodes() {
    std::vector<std::string_view> codes;
    for (const Row& row : LANGUAGES)
        codes.push_back(row.code);
    return codes;
}

LanguageType FromSystemLanguage(LanguageType defaultLanguage) {
    const SystemLanguage system = Engine::Device::Current().Language();
    // This value has no row in the table, so without this case the device would get
    // `defaultLanguage`.
    if (system == SystemLanguage::Chinese)
        return LanguageType::ChineseSimplified;
    const Row* row = FindRow(&Row::system, system);
    return row ? row->type : defaultLanguage;
}

} // namespace Vantor::Language
