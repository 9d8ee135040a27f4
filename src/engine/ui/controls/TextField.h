#pragma once

#include "engine/core/Input.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/controls/TextEditor.h"
#include "engine/ui/text/Text.h"

namespace Engine {

/// A text that the player edits. A press gives it the keyboard, which it keeps until a press elsewhere, Enter in a
/// single line, or its being covered or deactivated.
class TextField final : public Component, public IDragHandler, public IScrollHandler {
public:
    struct Wiring {
        /// Aligned to the left, and filling a masked parent within which it is moved to keep the caret in view.
        Text& text;
        /// Optional: shown while the field is empty.
        Engine::Object* placeholder = nullptr;
        bool isMultiLine = false;
        /// Of the caret, the selection and the line under a composition.
        Color accent{1};
    };

    explicit TextField(const Wiring& wiring);

    /// The field that has the keyboard, or null.
    static TextField* Focused();
    void Focus();
    void Unfocus();

    /// Without what an input method has not yet committed.
    std::string Value() const;
    /// Is not validated.
    void SetValue(std::string_view value);
    void SetValidator(TextEditor::Validator validator) { _editor.SetValidator(std::move(validator)); }

private:
    class Marks;

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { Unfocus(); }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(float notches) override;

    bool IsUnderPointer(Vec2 screenPoint) const;
    void Apply(const Keystroke& keystroke);
    /// Where a key that moves the caret leads.
    int Destination(const Keystroke& keystroke) const;
    void MoveCaretTo(Vec2 screenPoint, bool selects);
    /// Shows the editor's state, with the caret lit and in view.
    void Refresh();
    int ShownCaret() const { return _editor.Caret() + static_cast<int>(_composition.size()); }

    Text& _text;
    Engine::Object* _placeholder;
    Color _accent;
    TextEditor _editor;
    /// Shown at the caret.
    std::u32string _composition;
    double _lastEditTime = 0;
    bool _mustShowCaret = true;
};

} // namespace Engine
