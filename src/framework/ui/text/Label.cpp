/*
 * Finds the one text component that the label then reads and writes through, whichever kind it is.
 */
#include "framework/ui/text/Label.h"

namespace Vantor {

Engine::Text* FindTextComponent(const Engine::Object& object) {
    if (auto* plain = object.Find<Engine::PlainText>())
        return plain;
    return object.Find<Engine::SdfText>();
}

Label::TextType Label::Type() const {
    if (!_text)
        return TextType::None;
    // FindTextComponent yields one of two kinds, so a text that is not plain is distance-field.
    return dynamic_cast<const Engine::PlainText*>(_text) ? TextType::UiText : TextType::SdfText;
}

void Label::SetText(std::string_view text) {
    if (_text)
        _text->SetValue(text);
}

} // namespace Vantor
