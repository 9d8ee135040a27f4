#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace Engine {
class Image;
}

namespace Vantor {

class ProgressBar;
class SafeButton;
class TextCountAnimator;
class VideoRewardButton;

/// The Home scene's head-up display: six buttons, the points, the fish gauge and a fader over the whole screen. It
/// holds no game logic; its presenter fills it and wires its buttons.
class HomeView final : public Engine::Component {
public:
    struct Wiring {
        /// Has the states of `AnimationKey::UI`.
        Engine::Animator& animator;
        Engine::Image& fader;
        SafeButton& configButton;
        SafeButton& cameraButton;
        SafeButton& sharkButton;
        SafeButton& feedButton;
        ProgressBar& fishSupplyProgressBar;
        TextCountAnimator& fishSupply;
        TextCountAnimator& point;
        Vantor::VideoRewardButton& videoRewardButton;
        SafeButton& areaButton;
    };

    explicit HomeView(const Wiring& wiring);

    SafeButton& ConfigButton() const { return _configButton; }
    SafeButton& CameraButton() const { return _cameraButton; }
    SafeButton& SharkButton() const { return _sharkButton; }
    SafeButton& FeedButton() const { return _feedButton; }
    SafeButton& AreaButton() const { return _areaButton; }
    Vantor::VideoRewardButton& VideoRewardButton() const { return _videoRewardButton; }
    TextCountAnimator& Point() const { return _point; }

    void Initialize();
    void UpdatePoint(int point, bool withAnimation);
    /// Takes any number: the gauge shows it within 0 and 100.
    void UpdateFishSupply(int percentage, bool withAnimation);

    void ShowUI();
    void HideUI();
    void ShowFooter();
    void HideFooter();
    /// Cuts off the state that is playing, if any.
    void PlayAnimation(std::int32_t animationKey);

    /// Black, from `initialAlpha` to `endAlpha` over `duration` seconds.
    void Fade(float initialAlpha, float endAlpha, float duration, bool disableAtEnd, Engine::Callback<> onCompleted);
    /// The same, for a caller that starts it on a component of its own.
    Engine::Routine FadeRoutine(float initialAlpha, float endAlpha, float duration, bool disableAtEnd,
                                Engine::Callback<> onCompleted);

private:
    void OnDisable() override { _animationRoutine = {}; }

    Engine::Routine AnimationRoutine(std::int32_t animationKey);

    Engine::Animator& _animator;
    Engine::Image& _fader;
    SafeButton& _configButton;
    SafeButton& _cameraButton;
    SafeButton& _sharkButton;
    SafeButton& _feedButton;
    ProgressBar& _fishSupplyProgressBar;
    TextCountAnimator& _fishSupply;
    TextCountAnimator& _point;
    Vantor::VideoRewardButton& _videoRewardButton;
    SafeButton& _areaButton;
    Engine::Handle _animationRoutine;
};

} // namespace Vantor
