#pragma once

#include "framework/ui/widgets/WithSound.h"

namespace Vantor {

class SafeButton;

class SharkShopView final : public WindowViewWithSound {
public:
    struct Wiring {
        SafeButton& closeButton;
    };

    SharkShopView(const WindowViewWithSound::Wiring& window, const Wiring& wiring)
        : WindowViewWithSound(window), _closeButton(wiring.closeButton) {}

    /// Raised by the close button.
    Engine::Callback<> OnClosed;

private:
    void OnCreate() override;

    SafeButton& _closeButton;
};

} // namespace Vantor
