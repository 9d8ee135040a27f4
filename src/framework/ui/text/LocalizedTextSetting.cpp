/*
 * Picks the first setting that lists the current language and writes the values it holds into the
 * style of the object's text. Without a matching setting or a text component, nothing changes.
 */
#include "framework/ui/text/LocalizedTextSetting.h"

#include "framework/core/Providers.h"
#include "framework/ui/text/Label.h"

#include <algorithm>

namespace Vantor {

bool LocalizedTextSetting::OverrideSetting::IsMatched(LanguageType language) const {
    return std::ranges::find(targetLanguages, language) != targetLanguages.end();
}

// The result points into _settings and is valid as long as that list is unchanged.
const LocalizedTextSetting::OverrideSetting* LocalizedTextSetting::FindCurrentSetting() const {
    for (const OverrideSetting& setting : _settings)
        if (setting.IsMatched(LanguageProvider::CurrentLanguage()))
            return &setting;
    return nullptr;
}

void LocalizedTextSetting::OnCreate() {
    if (const OverrideSetting* setting = FindCurrentSetting())
        ApplyTextSetting(*setting);
}

void LocalizedTextSetting::ApplyTextSetting(const OverrideSetting& setting) const {
    if (Engine::Text* text = FindTextComponent(Object()))
        OverwriteTextSetting(*text, setting);
}

void LocalizedTextSetting::OverwriteTextSetting(Engine::Text& text, const OverrideSetting& setting) {
    Engine::TextStyle& style = text.Style();
    // Each value is written only when it is given. Without this check, a setting for line spacing
    // alone would also force the size to the fallback of 20.
    if (setting.OverwriteFontSize())
        style.size = static_cast<float>(setting.FontSize());
    if (setting.OverwriteLineSpace())
        style.lineSpacing = setting.LineSpace();
    if (setting.OverwriteBestFit())
        style.bestFit = setting.BestFit();
}

} // namespace Vantor
