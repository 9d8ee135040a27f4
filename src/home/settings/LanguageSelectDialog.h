#pragma once

#include "framework/core/Language.h"
#include "framework/ui/dialogs/DialogBoxBase.h"

#include <vector>

namespace Vantor {

class InputBlocker;
class Label;
class SafeButton;

/// A button that names a language in that language.
class LanguageSelectButton final : public Engine::Component {
public:
    struct Wiring {
        SafeButton& button;
        Label& buttonText;
    };

    explicit LanguageSelectButton(const Wiring& wiring) : _button(wiring.button), _buttonText(wiring.buttonText) {}

    Engine::Signal<LanguageType> OnClicked;

    LanguageType Language() const { return _language; }
    /// `selecting` is not read.
    void Initialize(LanguageType language, bool selecting);

private:
    SafeButton& _button;
    Label& _buttonText;
    LanguageType _language = LanguageType::None;
};

/// Switches the game's language, which reloads Home. It lists the current language first, then the device's when it
/// differs, then the rest; only languages that the game has texts for are offered.
class LanguageSelectDialog final : public DialogBoxBase {
public:
    struct Wiring {
        SafeButton& closeButton;
        /// In screen order. Those left over are hidden.
        std::vector<LanguageSelectButton*> buttons;
        InputBlocker& blocker;
    };

    LanguageSelectDialog(const DialogBoxBase::Wiring& dialog, Wiring wiring)
        : DialogBoxBase(dialog), _wiring(std::move(wiring)) {}

    /// The languages in the order that the buttons offer them.
    static std::vector<LanguageType> OfferedLanguages();

    void OnReceiveBackKeyEvent() override { RemoveFromStack(); }

private:
    void OnCreate() override;

    void OpenConfirm(LanguageType language);
    void ChangeLanguage(LanguageType language);

    Wiring _wiring;
};

} // namespace Vantor
