#pragma once

#include "engine/core/Callback.h"
#include "framework/ui/stack/WindowView.h"

namespace Vantor {

class SafeButton;

/// The view of a window whose one control of its own is its close button; what it lists is the presenter's.
class ClosableWindowView : public WindowView {
public:
    struct Wiring {
        SafeButton& closeButton;
    };

    ClosableWindowView(const WindowView::Wiring& window, const Wiring& wiring)
        : WindowView(window), _closeButton(wiring.closeButton) {}

    /// Raised by the close button while it is set.
    Engine::Callback<> OnClosed;

    SafeButton& CloseButton() const { return _closeButton; }

private:
    void OnCreate() override;

    SafeButton& _closeButton;
};

} // namespace Vantor
