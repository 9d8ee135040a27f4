/*
 * Edits a line or a paragraph of text, with one focused field at a time taking the keystrokes.
 * Keystrokes and presses change the editor or the pending composition; `Refresh` then joins the
 * two into the shown text and asks for the caret to be brought into view. The late update does
 * that by shifting the text within its parent, and opens the keyboard once the field has a place.
 * `Marks` draws the caret, the selection and the composition's underline from the same state.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/core/Object.h"
#include "engine/core/Utf8.h"
#include "engine/services/Keyboard.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float STROKE = 4;
constexpr float SELECTION_ALPHA = 0.35f;
constexpr double BLINK_SECONDS = 1;
constexpr float FAR_ASIDE = 1e6f;

// Shared by all fields, so that focusing one can take the focus from another.
Ref<TextField> focused;

} // namespace

/// The caret, the selection and the line under a composition.
class TextField::Marks final : public Graphic {
public:
    explicit Marks(TextField& field) : _field(field) {}

    void PopulateMesh(UiMesh& mesh, const PaintContext&) override {
        if (Focused() != &_field)
            return;
        const TextEditor& editor = _field._editor;
        // One quad for each character, so that a selection over several lines needs no case of its
        // own.
        for (int index = editor.SelectionBegin(); index < editor.SelectionEnd(); ++index)
            mesh.AddQuad(Box(index), {}, _field._accent * Vec4(1, 1, 1, SELECTION_ALPHA));
        for (int index = editor.Caret(); index < _field.ShownCaret(); ++index)
            mesh.AddQuad({Box(index).min, {Box(index).max.x, Box(index).min.y + STROKE}}, {}, _field._accent);

        // Counted from the last edit: the caret shows for half a second, then hides for half a
        // second, and so stays visible while the player types.
        const double blink = std::fmod(Time::Now(TimeMode::Unscaled) - _field._lastEditTime, BLINK_SECONDS);
        const Rect caret = _field._text.CaretAt(_field.ShownCaret());
        if (!editor.HasSelection() && blink < BLINK_SECONDS / 2)
            mesh.AddQuad({caret.min, caret.max + Vec2(STROKE, 0)}, {}, _field._accent);
    }

private:
    /// Around a character; to the edge of the field for the last of a line.
    Rect Box(int index) const {
        const Rect before = _field._text.CaretAt(index);
        const Rect after = _field._text.CaretAt(index + 1);
        // When the next caret position is on another line, its x says nothing about this
        // character's width.
        return {before.min,
                {after.max.y == before.max.y ? after.max.x : RectTransform().LocalRect().max.x, before.max.y}};
    }

    TextField& _field;
};

TextField::TextField(const Wiring& wiring)
    : _text(wiring.text), _placeholder(wiring.placeholder), _accent(wiring.accent), _editor(wiring.isMultiLine) {}

TextField* TextField::Focused() {
    return focused.Get();
}

void TextField::Focus() {
    if (Focused() == this || !IsActive())
        return;
    // Before `focused` changes, since `Unfocus` does nothing for a field that is not the focused
    // one, and the old field's composition would stay pending.
    if (focused)
        focused->Unfocus();
    focused = this;
    Refresh();
}

void TextField::Unfocus() {
    if (Focused() != this)
        return;
    focused = {};
    // The exchange empties the composition, or `Refresh` would show it a second time beside the
    // inserted text.
    _editor.Insert(std::exchange(_composition, {})); // What the player sees when tapping OK is what they mean.
    Keyboard::Current().Close();
    Refresh();
}

std::string TextField::Value() const {
    return Utf8::Encode(_editor.Text());
}

void TextField::SetValue(std::string_view value) {
    _composition.clear();
    _editor.SetText(Utf8::Decode(value));
    Refresh();
}

void TextField::OnCreate() {
    // Below the text's object, so that the marks shift along with the text.
    Engine::Object& marks = _text.Object().AddChild("marks");
    marks.Add<RectTransform>();
    marks.Add<Marks>(*this);
    Refresh();
}

void TextField::OnUpdate() {
    if (Focused() != this)
        return;
    const auto isPressElsewhere = [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !IsUnderPointer(touch.position);
    };
    const Rect bounds = Object().Get<RectTransform>().ScreenBounds();
    // Something else on top at the field's centre, such as a panel opened over it, takes the focus
    // away. A field without an area has not been laid out yet and keeps it.
    const bool isCovered = bounds.HasArea() && !IsUnderPointer(bounds.Center());
    if (isCovered || std::ranges::any_of(Input::Touches(), isPressElsewhere))
        Unfocus();

    // Asked again for each keystroke: Enter in a single line gives up the focus, and what follows
    // in the same frame must not be typed.
    for (const Keystroke& keystroke : Input::Keystrokes())
        if (Focused() == this)
            Apply(keystroke);
}

void TextField::OnLateUpdate() {
    const Rect view = _text.RectTransform().LocalRect();
    // Returning here leaves `_mustShowCaret` set, so the request waits until there is a place.
    if (!view.HasArea())
        return;
    Vec2 shift = _text.Transform().LocalPosition();
    if (std::exchange(_mustShowCaret, false)) {
        const Rect caret = _text.CaretAt(ShownCaret());
        // Moves the text no further than needed. In a view from 0 to 400, a caret at 450 turns a
        // shift of 0 into -54, which puts the right edge of its stroke at 400.
        shift = glm::min(glm::max(shift, view.min - caret.min), view.max - caret.max - Vec2(STROKE, 0));
        if (Focused() == this) // Here, because a field may get the focus before it has a place.
            Keyboard::Current().Open(Object().Get<RectTransform>().ScreenBounds());
    }

    // Never further than the text reaches.
    const Rect end = _text.CaretAt(_text.CharacterCount());
    // Several lines scroll only upwards and a single line only to the left. With the view's bottom
    // at -200 and the last line's at -260, the shift may be 0 to 60.
    if (_editor.IsMultiLine())
        shift = {0, std::clamp(shift.y, 0.0f, std::max(0.0f, view.min.y - end.min.y))};
    else
        shift = {std::clamp(shift.x, std::min(0.0f, view.max.x - end.max.x - STROKE), 0.0f), 0};
    _text.Transform().SetLocalPosition({shift, 0});
}

void TextField::OnInitializePotentialDrag(PointerEvent& event) {
    Focus();
    MoveCaretTo(event.position, false);
}

void TextField::OnDrag(const PointerEvent& event) {
    MoveCaretTo(event.position, true);
}

void TextField::OnScroll(float notches) {
    const float lineHeight = _text.CaretAt(0).Size().y;
    // May go too far; the late update clamps it. The caret is not asked for, so it can be scrolled
    // out of view.
    _text.Transform().SetLocalPosition(_text.Transform().LocalPosition() - Vec3(0, notches * lineHeight, 0));
}

bool TextField::IsUnderPointer(Vec2 screenPoint) const {
    const Graphic* hit = Canvas::Raycast(screenPoint);
    return hit && hit->Object().IsWithin(Object());
}

void TextField::Apply(const Keystroke& keystroke) {
    using enum Keystroke::Kind;
    if (!_composition.empty() && keystroke.kind != Text && keystroke.kind != Composition)
        return; // The keys are the input method's for now.

    switch (keystroke.kind) {
    case Text:
        // The committed text takes the composition's place, so keeping both would show it twice.
        _composition.clear();
        _editor.Insert(Utf8::Decode(keystroke.text));
        break;
    case Composition:
        _composition = Utf8::Decode(keystroke.text);
        // A composition replaces the selection as typing would. Erasing with direction 0 removes
        // the selection and no neighbour.
        if (!_composition.empty() && _editor.HasSelection())
            _editor.Erase(0);
        break;
    case Backspace:
    case Delete:
        _editor.Erase(keystroke.kind == Delete ? 1 : -1);
        break;
    case Enter:
        _editor.IsMultiLine() ? _editor.Insert(U"\n") : Unfocus();
        break;
    case SelectAll:
        _editor.MoveCaret(0, false);
        _editor.MoveCaret(_editor.Length(), true);
        break;
    case Copy:
    case Cut:
        if (_editor.HasSelection())
            Keyboard::Current().SetClipboard(Utf8::Encode(_editor.Selection()));
        // Without a selection this erases nothing, and the clipboard was left alone too.
        if (keystroke.kind == Cut)
            _editor.Erase(0);
        break;
    case Paste:
        _editor.Insert(Utf8::Decode(Keyboard::Current().Clipboard()));
        break;
    default:
        _editor.MoveCaret(Destination(keystroke), keystroke.selects);
    }
    Refresh();
}

int TextField::Destination(const Keystroke& keystroke) const {
    // Left and Right then only drop the selection: with 3 to 7 selected they go to 3 and 7, not
    // one further.
    const bool leavesSelection = _editor.HasSelection() && !keystroke.selects;
    const Rect caret = _text.CaretAt(_editor.Caret());
    // Looks up the text position nearest a point beside the caret's centre: one caret height up or
    // down for a line, or far past either end of the line for Home and End.
    const auto moved = [&](float x, float lines) {
        return _text.IndexAt(caret.Center() + Vec2(x, lines * caret.Size().y));
    };
    switch (keystroke.kind) {
    case Keystroke::Kind::Left:
        // May be -1 at the start; `MoveCaret` clamps it.
        return leavesSelection ? _editor.SelectionBegin() : _editor.Caret() - 1;
    case Keystroke::Kind::Right:
        return leavesSelection ? _editor.SelectionEnd() : _editor.Caret() + 1;
    case Keystroke::Kind::Up:
        return moved(0, 1);
    case Keystroke::Kind::Down:
        return moved(0, -1);
    case Keystroke::Kind::Home:
        return moved(-FAR_ASIDE, 0);
    default:
        return moved(FAR_ASIDE, 0);
    }
}

void TextField::MoveCaretTo(Vec2 screenPoint, bool selects) {
    // The shown text includes the composition, so an index found in it would not match the
    // editor's positions.
    if (!_composition.empty())
        return;
    _editor.MoveCaret(_text.IndexAt(_text.RectTransform().ToLocal(screenPoint)), selects);
    Refresh();
}

void TextField::Refresh() {
    // The composition is only shown here; it is not in the editor, so `Value` leaves it out until
    // it is committed.
    const std::u32string shown = std::u32string(_editor.Text()).insert(_editor.Caret(), _composition);
    _text.SetValue(Utf8::Encode(shown));
    if (_placeholder)
        _placeholder->SetActive(shown.empty());
    _lastEditTime = Time::Now(TimeMode::Unscaled);
    _mustShowCaret = true;
}

} // namespace Engine
