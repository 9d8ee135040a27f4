/*
 * Fills a text field with a name, limits what can be typed into it, and hands the text to the
 * caller through a signal. Initialize prepares the field and the buttons. From then on OK reports
 * the text, while the close button and the back key leave without a result.
 */
#include "home/focus/NameInputDialog.h"

#include "engine/core/Object.h"
#include "engine/ui/controls/TextField.h"
#include "framework/core/Providers.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"

#include <numeric>

namespace Vantor {
namespace {

// UTF-16 stores a character above 0xFFFF as a surrogate pair. The letter A (U+0041) counts 1, an
// emoji such as U+1F600 counts 2.
int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

} // namespace

NameInputDialog::NameInputDialog(const DialogBoxBase::Wiring& dialog, const Wiring& wiring)
    : DialogBoxBase(dialog), _title(wiring.title), _inputField(wiring.inputField), _okButton(wiring.okButton),
      _closeButton(wiring.closeButton), _buttonText(wiring.buttonText) {}

bool NameInputDialog::Fits(std::u32string_view text, char32_t character) {
    const int units =
        std::accumulate(text.begin(), text.end(), 0, [](int sum, char32_t each) { return sum + Utf16Units(each); });
    // With 23 units taken, a letter still fits and makes 24, but an emoji would make 25 and is
    // refused whole.
    return units + Utf16Units(character) <= MAX_NAME_LENGTH;
}

void NameInputDialog::Initialize(std::string_view defaultName) {
    Initialize(defaultName, TextProvider::Find("ui_name_input_title"), TextProvider::Find("ui_name_input_button"));
}

void NameInputDialog::Initialize(std::string_view defaultName, std::string_view title, std::string_view buttonText) {
    _title.SetText(title);
    _buttonText.SetText(buttonText);
    // The whole text counts, whatever is selected: typing over a selection of a full name is refused too.
    _inputField.SetValidator(
        [](std::u32string_view text, int, char32_t character) { return Fits(text, character) ? character : U'\0'; });
    _okButton.OnClicked.Set({this, &NameInputDialog::OnOk});
    if (_closeButton)
        _closeButton->OnClicked.Set({this, &NameInputDialog::OnReceiveBackKeyEvent});
    _inputField.SetValue(defaultName);
}

void NameInputDialog::OnCanvasEventOpenAnimationFinished() {
    _inputField.Focus();
}

void NameInputDialog::HideCloseButton() {
    if (_closeButton)
        _closeButton->Object().SetActive(false);
}

void NameInputDialog::OnOk() {
    // The text is copied before the dialog leaves its stack, so the result does not depend on the
    // field afterwards.
    const std::string name = _inputField.Value();
    RemoveFromStack();
    OnResult.Raise(name);
}

void NameInputDialog::OnReceiveBackKeyEvent() {
    // The close button's click ends here too. When that button is missing or hidden, the back key
    // is ignored.
    if (_closeButton && _closeButton->Object().IsActive())
        RemoveFromStack();
}

} // namespace Vantor
