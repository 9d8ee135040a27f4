#pragma once

#include "engine/core/Signal.h"
#include "framework/ui/stack/WindowView.h"

namespace Engine {
class CanvasGroup;
}

namespace Vantor {

class Label;
class SafeButton;

/// The widgets of the shark close-up: the name, weight and length at the top, and the buttons.
class SharkFocusView final : public WindowView {
public:
    struct Wiring {
        Label& sharkName;
        Label& weight;
        Label& size;
        SafeButton& nameButton;
        SafeButton& closeButton;
        SafeButton& nextButton;
        /// Its alpha hides the whole view.
        Engine::CanvasGroup& canvasGroup;
        SafeButton& cameraButton;
    };

    SharkFocusView(const WindowView::Wiring& window, const Wiring& wiring);

    // Raised by the buttons while they are set.
    Engine::Signal<> OnNameClicked;
    Engine::Signal<> OnClosed;
    Engine::Signal<> OnNextShark;
    Engine::Signal<> OnCameraClicked;

    Label& SharkName() const { return _sharkName; }

    void UpdateNextButton(bool visible);
    void UpdateSharkName(std::string_view name);
    /// Kilograms, written in the unit that suits the size: grams never, tonnes from a tonne.
    void UpdateWeight(float weight);
    /// Metres.
    void UpdateSize(float size);
    /// For good: the close animation does not bring it back.
    void HideUI();
    void UpdateButton(bool enabled);
    void UpdateBottomUI(bool visible);

private:
    void OnCreate() override;
    /// After the animator, whose close animation starts from the open one's pose.
    void OnLateUpdate() override;

    Label& _sharkName;
    Label& _weight;
    Label& _size;
    SafeButton& _nameButton;
    SafeButton& _closeButton;
    SafeButton& _nextButton;
    Engine::CanvasGroup& _canvasGroup;
    SafeButton& _cameraButton;
    bool _isHidden = false;
};

} // namespace Vantor
