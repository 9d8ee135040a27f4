#pragma once

#include "framework/ui/widgets/WithSound.h"

namespace Vantor {

class SafeButton;

/// The view of a window whose one control of its own is its close button; what it lists is the presenter's.
class ClosableWindowView : public WindowViewWithSound {
public:
    struct Wiring {
        SafeButton& closeButton;
    };

    ClosableWindowView(const WindowViewWithSound::Wiring& window, const Wiring& wiring)
        : WindowViewWithSound(window), _closeButton(wiring.closeButton) {}

    /// Raised by the close button while it is set.
    Engine::Callback<> OnClosed;

    SafeButton& CloseButton() const { return _closeButton; }

private:
    void OnCreate() override;

    SafeButton& _closeButton;
};

} // namespace Vantor
