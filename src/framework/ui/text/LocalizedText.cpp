/*
 * Looks up the key's text when the component is created and writes it to the object's text, after
 * giving plain text the font that the language needs.
 */
#include "framework/ui/text/LocalizedText.h"

#include "framework/core/Providers.h"
#include "framework/ui/text/Label.h"

namespace Vantor {

void LocalizedText::OnCreate() {
    if (auto* plain = Object().Find<Engine::PlainText>()) {
        const LanguageType language = LanguageProvider::CurrentLanguage();
        if (FontSettingProvider::NeedCustomFont(language))
            if (const auto fonts = FontSettingProvider::FindFontAsset(language))
                plain->Style().font = fonts->Font();
    }
    // An empty key is never looked up. Without a text, the template's own wording is cleared.
    const bool hasText = !_localizeKey.empty() && TextProvider::Exists(_localizeKey);
    if (Engine::Text* text = FindTextComponent(Object()))
        text->SetValue(hasText ? TextProvider::Find(_localizeKey) : "");
}

} // namespace Vantor
