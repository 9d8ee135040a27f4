/*
 * Each edit comes down to `ReplaceSelection`, which swaps the selected range for new text and
 * leaves the caret behind it with nothing selected.
 */
#include "engine/ui/controls/TextEditor.h"

namespace Engine {

void TextEditor::SetText(std::u32string text) {
    _text = std::move(text);
    MoveCaret(Length(), false);
}

void TextEditor::MoveCaret(int position, bool selects) {
    _caret = std::clamp(position, 0, Length());
    if (!selects)
        _anchor = _caret;
}

void TextEditor::Insert(std::u32string_view typed) {
    for (char32_t character : typed) {
        if (character == '\t' || (character == '\n' && !_isMultiLine))
            character = ' ';
        if ((character < ' ' && character != '\n') || (character >= 0x7F && character < 0xA0))
            continue;
        if (_validator)
            character = _validator(_text, SelectionBegin(), character);
        // Inserting one by one lets the validator see the characters accepted before; the first
        // one replaces the selection.
        if (character != 0)
            ReplaceSelection({&character, 1});
    }
}

void TextEditor::Erase(int direction) {
    // Selects the neighbour to erase. At either end the caret is clamped, so the selection stays
    // empty and nothing goes.
    if (!HasSelection())
        MoveCaret(_caret + direction, true);
    ReplaceSelection({});
}

void TextEditor::ReplaceSelection(std::u32string_view replacement) {
    const int begin = SelectionBegin();
    _text.replace(begin, SelectionEnd() - begin, replacement);
    MoveCaret(begin + static_cast<int>(replacement.size()), false);
}

} // namespace Engine
