#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/stack/WindowPresenter.h"

#include <memory>

namespace Vantor {

class SharkFocusScreenInput;
class SharkFocusView;
class SharkView;
class UserSharkData;

/// The shark close-up: it follows one shark with the focus camera, shows and renames it, steps to the next shark of
/// the area, shares a picture, and lets a tap on the shark make it flinch or, sometimes, bite.
class SharkFocusPresenter final : public WindowPresenter {
public:
    struct Wiring {
        SharkFocusScreenInput& screenInput;
        SharkFocusView& view;
        /// Percent of the taps on a shark that faces the camera that make it bite.
        int sharkBitePercentage = 50;
    };

    explicit SharkFocusPresenter(const Wiring& wiring);

    /// Right after the push. The shark must have a live view.
    void Initialize(SharkView& sharkView);
    /// Moves the labels, the camera and the touches to that shark.
    void SetShark(SharkView& sharkView);
    /// Does nothing once it has begun to close.
    void Close();

    void OnNameChange();
    void OnCameraButton();
    void OnNextShark();
    void OnClickShark();
    /// Whether the tap started the bite.
    bool PlaySharkBiteAnimationIfNeeded();

    SharkView* FocusedShark() const { return _sharkView.Get(); }

private:
    void OnReceiveBackKeyEvent() override { Close(); }
    void OnSharkBiteFinished();
    /// Whether this screen is the top one, and so the one that the tap was meant for.
    bool IsOnTop() const;

    SharkFocusScreenInput& _screenInput;
    SharkFocusView& _view;
    int _sharkBitePercentage;
    Engine::Ref<SharkView> _sharkView;
    std::shared_ptr<UserSharkData> _sharkData;
};

} // namespace Vantor
