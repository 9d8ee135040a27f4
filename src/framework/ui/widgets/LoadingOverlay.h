#pragma once

#include "engine/animation/Animator.h"
#include "framework/ui/input/EmptyGraphics.h"

namespace Vantor {

/// Covers a screen while it waits for an ad or a web request. Its object is inactive until it is shown.
class LoadingOverlay final : public Engine::Component {
public:
    struct Wiring {
        EmptyGraphics& blocker;
        Engine::Animator& animator;
    };

    explicit LoadingOverlay(const Wiring& wiring) : _blocker(wiring.blocker), _animator(wiring.animator) {}

    /// Also calls off a hiding that is under way.
    void Show();
    /// Lets pointers through at once, and deactivates the object when it has faded. Does nothing when it is hidden.
    void Hide();

private:
    Engine::Routine HideRoutine();

    EmptyGraphics& _blocker;
    Engine::Animator& _animator;
    Engine::Handle _hideRoutine;
};

} // namespace Vantor
