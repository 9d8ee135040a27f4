#pragma once

#include "framework/ui/widgets/WithSound.h"

namespace Engine {
class SdfText;
}

namespace Vantor {

class InputBlocker;
class SafeButton;

/// The notices of the libraries, fonts and sounds that the game is made with. The text is read when the dialog has
/// opened, so that the opening does not wait for it.
class LicenseDialog final : public DialogBoxBaseWithSound {
public:
    struct Wiring {
        Engine::SdfText& text;
        SafeButton& closeButton;
        InputBlocker& inputBlocker;
    };

    LicenseDialog(const DialogBoxBaseWithSound::Wiring& dialog, const Wiring& wiring)
        : DialogBoxBaseWithSound(dialog), _wiring(wiring) {}

    void Initialize();

    void OnReceiveBackKeyEvent() override { RemoveFromStack(); }

private:
    void OnCanvasEventOpenAnimationFinished() override;

    Wiring _wiring;
};

} // namespace Vantor
