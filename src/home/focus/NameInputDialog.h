#pragma once

#include "engine/core/Signal.h"
#include "framework/ui/dialogs/DialogBoxBase.h"

#include <string>
#include <string_view>

namespace Engine {
class TextField;
}

namespace Vantor {

class Label;
class SafeButton;

/// Asks for a shark's name. It only collects the text: what becomes of it is the caller's business.
class NameInputDialog final : public DialogBoxBase {
public:
    /// The most UTF-16 code units that typing may bring a name to.
    static constexpr int MAX_NAME_LENGTH = 24;

    struct Wiring {
        Label& title;
        Engine::TextField& inputField;
        SafeButton& okButton;
        /// Without one, only OK closes it.
        SafeButton* closeButton = nullptr;
        Label& buttonText;
    };

    NameInputDialog(const DialogBoxBase::Wiring& dialog, const Wiring& wiring);

    /// Raised by OK, after the dialog has left its stack, with the text as it stands, empty or not.
    Engine::Signal<const std::string&> OnResult;

    void Initialize(std::string_view defaultName);
    /// A longer default stays whole; only typing more is refused.
    void Initialize(std::string_view defaultName, std::string_view title, std::string_view buttonText);
    /// No flow of the game calls it. The back key then no longer closes the dialog.
    void HideCloseButton();

    void OnOk();
    void OnReceiveBackKeyEvent() override;

    /// Whether a name of `text` may take `character` as well: only a whole character that fits.
    static bool Fits(std::u32string_view text, char32_t character);

private:
    /// The keyboard comes up by itself: naming is all the dialog is for.
    void OnCanvasEventOpenAnimationFinished() override;

    Label& _title;
    Engine::TextField& _inputField;
    SafeButton& _okButton;
    SafeButton* _closeButton;
    Label& _buttonText;
};

} // namespace Vantor
