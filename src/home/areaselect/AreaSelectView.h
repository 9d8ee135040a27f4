#pragma once

#include "framework/ui/widgets/WithSound.h"

namespace Vantor {

class SafeButton;

class AreaSelectView final : public WindowViewWithSound {
public:
    struct Wiring {
        SafeButton& closeButton;
    };

    AreaSelectView(const WindowViewWithSound::Wiring& window, const Wiring& wiring)
        : WindowViewWithSound(window), _closeButton(wiring.closeButton) {}

    /// Raised by the close button while it is set.
    Engine::Callback<> OnClosed;

private:
    void OnCreate() override;

    SafeButton& _closeButton;
};

} // namespace Vantor
