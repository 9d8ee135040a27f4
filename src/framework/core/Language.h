#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vantor {

/// Saved as its number.
enum class LanguageType : std::int32_t {
    None = 0,
    English = 1,
    Japanese = 2,
    ChineseTraditional = 3,
    ChineseSimplified = 4,
    Korean = 5,
    German = 6,
    French = 7,
    Italian = 8,
    Portuguese = 9,
    Spanish = 10,
    Russian = 11,
    Indonesian = 12,
};

namespace Language {

/// These are part of resource paths and text keys.
namespace LanguageCode {
inline constexpr std::string_view NONE = "none";
inline constexpr std::string_view ENGLISH = "en";
inline constexpr std::string_view JAPANESE = "ja";
inline constexpr std::string_view CHINESE_TRADITIONAL = "zh-tc";
inline constexpr std::string_view CHINESE_SIMPLIFIED = "zh-sc";
inline constexpr std::string_view KOREAN = "ko";
inline constexpr std::string_view GERMAN = "de";
inline constexpr std::string_view FRENCH = "fr";
inline constexpr std::string_view ITALIAN = "it";
inline constexpr std::string_view PORTUGUESE = "pt";
inline constexpr std::string_view SPANISH = "es";
inline constexpr std::string_view RUSSIAN = "ru";
inline constexpr std::string_view INDONESIAN = "id";
} // namespace LanguageCode

/// "none" for any number that is not a language.
std::string_view ToLanguageCode(LanguageType languageType);
/// `English` for any text that is not exactly a language's code.
LanguageType ToLanguageType(std::string_view languageCode);
/// In the order of `LanguageType`, without "none".
std::vector<std::string_view> AllLanguageCodes();

/// The device's language, or `defaultLanguage` when it is none of ours.
LanguageType FromSystemLanguage(LanguageType defaultLanguage);

} // namespace Language

} // namespace Vantor
