#pragma once

#include "framework/ui/dialogs/DialogBoxBase.h"

#include <string_view>

namespace Vantor {

class Label;
class SafeButton;

namespace TextKey {
inline constexpr std::string_view UI_MESSAGE_BOX_OK = "ui_messagebox_ok";
inline constexpr std::string_view UI_MESSAGE_BOX_CANCEL = "ui_messagebox_cancel";
} // namespace TextKey

/// A notice or a question. Its buttons work once it has opened, and nothing else takes a tap until its result has run.
class MessageBox final : public DialogBoxBase {
public:
    struct Wiring {
        Label& title;
        /// Shown only while there is a title.
        Engine::Object& titleFrame;
        Label& body;
        SafeButton& okButton;
        Label* okButtonText = nullptr;
        SafeButton* cancelButton = nullptr;
        Label* cancelButtonText = nullptr;
    };

    MessageBox(const DialogBoxBase::Wiring& dialog, const Wiring& wiring);

    /// One of these runs after the close animation, unless its owner is on a screen that has left its stack by then.
    Engine::Callback<> OnOk;
    Engine::Callback<> OnCancel;

    void SetTitle(std::string_view title);
    void SetBody(std::string_view body);
    void SetOkText(std::string_view text);
    void SetCancelText(std::string_view text);

    /// Whether the back key presses OK when there is no Cancel button.
    bool CanInvokeOkByBackKey() const { return _canInvokeOkByBackKey; }
    void SetCanInvokeOkByBackKey(bool canInvoke) { _canInvokeOkByBackKey = canInvoke; }

    bool IsOkPushed() const { return _isOkPushed; }
    bool IsCancelPushed() const { return _isCancelPushed; }

    /// Closes it with no result.
    void Close() { RemoveFromStack(); }

    bool BlocksInputWhileClosing() const override { return true; }
    void OnReceiveBackKeyEvent() override;

private:
    void OnCreate() override;
    void OnCanvasEventOpenAnimationFinished() override;
    void OnCanvasEventCloseAnimationFinished() override;
    void OnCanvasEventInvalidateInput() override { DisableButton(); }

    void OnOkPushed();
    void OnCancelPushed();
    void DisableButton();

    Label& _title;
    Engine::Object& _titleFrame;
    Label& _body;
    SafeButton& _okButton;
    Label* _okButtonText;
    SafeButton* _cancelButton;
    Label* _cancelButtonText;
    bool _isOkPushed = false;
    bool _isCancelPushed = false;
    bool _canInvokeOkByBackKey = true;
};

} // namespace Vantor
