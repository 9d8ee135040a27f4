#pragma once

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "framework/ui/ExecutionOrder.h"

#include "framework/ui/stack/BaseWindow.h"
#include <optional>

namespace Vantor {

class SharkView;

/// Plays the window's open and close states, which carry the bite's effect.
class BittenView final : public WindowView {
public:
    using WindowView::WindowView;
};

/// A shark bites the camera: the view rides the shark's bite anchor into its jaws, shakes, and the bite's music and
/// sound play. The sequence is as long as the window's open animation, cannot be cut short, and ends with the shark
/// swimming on and the window closing itself.
class BittenPresenter final : public WindowPresenter {
public:
    /// Ahead of the scene's back-key dispatcher.
    static constexpr int EXECUTION_ORDER = ExecutionOrder::DEFAULT - 1;

    /// Right after the push.
    void Initialize(SharkView& sharkView);

private:
    /// Degrees, narrower than the tank's view, so that the jaws fill it; and metres.
    static constexpr float BITE_FIELD_OF_VIEW = 46;
    static constexpr float BITE_NEAR_PLANE = 0.02f;
    /// The camera swoops in front of the jaws before they open.
    static constexpr float BITE_SWOOP_SECONDS = 0.45f;

    void OnCanvasEventOpenAnimationFinished() override;
    void OnCanvasEventAfterPoppedFromStack() override;
    void OnReceiveBackKeyEvent() override {}
    /// The back key does nothing during the bite. The stack is busy while the window opens, so the scene would
    /// otherwise take the key for itself and ask whether to quit.
    void OnUpdate() override { Engine::Input::TakeBack(); }

    Engine::Ref<SharkView> _sharkView;
    /// The open animation has ended before the shark was given.
    bool _isOpened = false;
    /// The world camera's own, while the bite has it nearer.
    std::optional<float> _nearPlane;
};

class BittenWindow final : public BaseWindow<BittenPresenter, BittenView> {
public:
    BittenWindow() : BaseWindow({.enableBackByTouchOutside = false}) {}

    void Initialize(SharkView& sharkView) { Presenter().Initialize(sharkView); }
};

} // namespace Vantor
