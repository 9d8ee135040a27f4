#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// A text with a caret and a selection. Positions count code points.
class TextEditor {
public:
    /// Asked about each character that is typed or pasted, with the text as it then stands, the selection still in it.
    /// It answers with the character to insert, or 0 to refuse.
    using Validator = std::function<char32_t(std::u32string_view text, int position, char32_t character)>;

    explicit TextEditor(bool isMultiLine) : _isMultiLine(isMultiLine) {}

    bool IsMultiLine() const { return _isMultiLine; }
    void SetValidator(Validator validator) { _validator = std::move(validator); }

    const std::u32string& Text() const { return _text; }
    /// Is not validated. The caret goes to the end.
    void SetText(std::u32string text);

    int Length() const { return static_cast<int>(_text.size()); }
    int Caret() const { return _caret; }
    int SelectionBegin() const { return std::min(_caret, _anchor); }
    int SelectionEnd() const { return std::max(_caret, _anchor); }
    bool HasSelection() const { return _caret != _anchor; }
    std::u32string Selection() const { return _text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

    /// With `selects` the selection's other end stays; without, nothing is selected.
    void MoveCaret(int position, bool selects);
    /// Replaces the selection. Control characters are dropped, and in a single line a line break becomes a space.
    void Insert(std::u32string_view typed);
    /// Erases the selection or, when there is none, the character before (-1) or after (1) the caret.
    void Erase(int direction);

private:
    void ReplaceSelection(std::u32string_view replacement);

    std::u32string _text;
    Validator _validator;
    int _caret = 0;
    int _anchor = 0;
    bool _isMultiLine;
};

} // namespace Engine
