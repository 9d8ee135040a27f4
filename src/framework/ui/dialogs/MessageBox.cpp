/*
 * Turns a button press or the back key into a result that is delivered after closing. A press only
 * records which button it was and takes the box off its stack; the hook for the finished close
 * animation then picks the callback from those flags.
 */
#include "framework/ui/dialogs/MessageBox.h"

#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"

namespace Vantor {
MessageBox::MessageBox(const DialogBoxBase::Wiring& dialog, const Wiring& wiring)
    : DialogBoxBase(dialog), _title(wiring.title), _titleFrame(wiring.titleFrame), _body(wiring.body),
      _okButton(wiring.okButton), _okButtonText(wiring.okButtonText), _cancelButton(wiring.cancelButton),
      _cancelButtonText(wiring.cancelButtonText) {}

void MessageBox::SetTitle(std::string_view title) {
    _title.SetText(title);
    // An empty title hides the frame too, so no empty bar is left.
    _titleFrame.SetActive(!title.empty());
}

void MessageBox::SetBody(std::string_view body) {
    _body.SetText(body);
}

void MessageBox::SetOkText(std::string_view text) {
    // The caption label is optional; without one the text is dropped.
    if (_okButtonText)
        _okButtonText->SetText(text);
}

void MessageBox::SetCancelText(std::string_view text) {
    if (_cancelButtonText)
        _cancelButtonText->SetText(text);
}

void MessageBox::OnReceiveBackKeyEvent() {
    // Cancel takes priority, whatever `_canInvokeOkByBackKey` says. With no Cancel button and that
    // flag off, the back key does nothing.
    if (_cancelButton)
        OnCancelPushed();
    else if (_canInvokeOkByBackKey)
        OnOkPushed();
}

void MessageBox::OnCreate() {
    SetTitle("");
    SetBody("");
    SetOkText("");
    SetCancelText("");
}

void MessageBox::OnCanvasEventOpenAnimationFinished() {
    // Connected only now, so a tap during the opening animation has no effect.
    _okButton.OnClicked.Set({this, &MessageBox::OnOkPushed});
    if (_cancelButton)
        _cancelButton->OnClicked.Set({this, &MessageBox::OnCancelPushed});
}

void MessageBox::OnCanvasEventCloseAnimationFinished() {
    const Engine::Callback<>& result = _isOkPushed ? OnOk : OnCancel;
    // After `Close()` neither flag is set, so although `OnCancel` was picked above, nothing runs.
    if ((_isOkPushed || _isCancelPushed) && !IsOnClosedScreen(result.Owner()))
        result();
}

void MessageBox::OnOkPushed() {
    // Set before the removal, since the closing hook reads it.
    _isOkPushed = true;
    RemoveFromStack();
}

void MessageBox::OnCancelPushed() {
    _isCancelPushed = true;
    RemoveFromStack();
}

void MessageBox::DisableButton() {
    _okButton.SetInteractable(false);
    if (_cancelButton)
        _cancelButton->SetInteractable(false);
}

} // namespace Vantor
