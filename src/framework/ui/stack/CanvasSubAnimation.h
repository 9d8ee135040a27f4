#pragma once

#include "engine/animation/Animator.h"

namespace Vantor {

/// An animation of a part of a screen that plays when the screen opens and closes, unless its object is inactive.
class CanvasSubAnimation final : public Engine::Component {
public:
    explicit CanvasSubAnimation(Engine::Animator& animator) : _animator(animator) {}

    void PlayOpenAnimation();
    void PlayCloseAnimation();

private:
    void Restart(std::int32_t stateKey);
    Engine::Routine PlayAnimation(std::int32_t stateKey);

    Engine::Animator& _animator;
    Engine::Handle _routine;
};

} // namespace Vantor
