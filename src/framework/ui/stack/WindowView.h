#pragma once

#include "engine/animation/Animator.h"
#include "framework/ui/stack/ScreenInterfaces.h"

namespace Vantor {

class InputBlocker;

/// The widgets half of a window. Its animator is enabled only while the window opens or closes.
class WindowView : public Engine::Component, public IStackableCanvasAnimation, public IBaseView {
public:
    struct Wiring {
        /// Without one, the window opens and closes at once.
        Engine::Animator* animator = nullptr;
        /// Covers what lies outside the window's content.
        Vantor::InputBlocker* inputBlocker = nullptr;
    };

    explicit WindowView(const Wiring& wiring) : _animator(wiring.animator), _inputBlocker(wiring.inputBlocker) {}

    Engine::Animator* Animator() const { return _animator; }
    Vantor::InputBlocker* InputBlocker() const { return _inputBlocker; }
    bool IsPlayingOpenAnimation() const { return _openAnimationRoutine.IsRunning(); }
    bool IsPlayingCloseAnimation() const { return _closeAnimationRoutine.IsRunning(); }

    void PlayOpenAnimation(Engine::Callback<> onFinished) override;
    void PlayCloseAnimation(Engine::Callback<> onFinished) override;

private:
    void Play(std::int32_t stateHash, Engine::Handle& routine, const Engine::Callback<>& onFinished);

    Engine::Animator* _animator;
    Vantor::InputBlocker* _inputBlocker;
    Engine::Handle _openAnimationRoutine;
    Engine::Handle _closeAnimationRoutine;
};

} // namespace Vantor
