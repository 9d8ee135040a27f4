#pragma once

#include "engine/animation/Animator.h"
#include "framework/ui/stack/StackableCanvas.h"

namespace Vantor {

/// Base of a screen that is too simple to need a presenter. It opens and closes with its animator's states.
class DialogBoxBase : public StackableCanvas {
public:
    struct Wiring {
        Engine::Animator& animator;
        StackableCanvas::Wiring canvas;
    };

    explicit DialogBoxBase(const Wiring& wiring) : StackableCanvas(wiring.canvas), _animator(wiring.animator) {}

    Engine::Animator& Animator() const { return _animator; }
    bool IsAnimating() const { return IsAnimatingOpenAnimation() || IsAnimatingCloseAnimation(); }
    bool IsAnimatingOpenAnimation() const { return _openAnimationRoutine.IsRunning(); }
    bool IsAnimatingCloseAnimation() const { return _closeAnimationRoutine.IsRunning(); }

    void PlayOpenAnimation(Engine::Callback<> onFinished) override;
    void PlayCloseAnimation(Engine::Callback<> onFinished) override;
    /// The opening's callback then never runs.
    void StopOpenAnimation() { _openAnimationRoutine.Stop(); }

private:
    void Play(std::int32_t stateHash, Engine::Handle& routine, const Engine::Callback<>& onFinished);

    Engine::Animator& _animator;
    Engine::Handle _openAnimationRoutine;
    Engine::Handle _closeAnimationRoutine;
};

} // namespace Vantor
