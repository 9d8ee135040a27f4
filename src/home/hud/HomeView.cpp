/*
 * Drives the display's animator, counters and full-screen fader for its presenter. The show and
 * hide calls all go through PlayAnimation, which lets one state run at a time and enables the
 * animator just for that state. Fades run as routines of their own, apart from the animator.
 */
#include "home/hud/HomeView.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "framework/core/AnimationUtility.h"
#include "framework/core/PlayAnimator.h"
#include "framework/ui/text/TextCountAnimator.h"
#include "framework/ui/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace Vantor {

HomeView::HomeView(const Wiring& wiring)
    : _animator(wiring.animator), _fader(wiring.fader), _configButton(wiring.configButton),
      _cameraButton(wiring.cameraButton), _sharkButton(wiring.sharkButton), _feedButton(wiring.feedButton),
      _fishSupplyProgressBar(wiring.fishSupplyProgressBar), _fishSupply(wiring.fishSupply), _point(wiring.point),
      _videoRewardButton(wiring.videoRewardButton), _areaButton(wiring.areaButton) {}

void HomeView::Initialize() {
    // The number takes the place of {0}, so that 45 reads as 45%.
    _fishSupply.UpdateFormat("{0}%");
}

void HomeView::UpdatePoint(int point, bool withAnimation) {
    _point.UpdateText(point, withAnimation);
}

void HomeView::UpdateFishSupply(int percentage, bool withAnimation) {
    // Clamped once for both widgets, so that bar and text agree: 130 shows as 100 in each.
    const int clamped = std::clamp(percentage, 0, 100);
    _fishSupplyProgressBar.UpdateProgress(clamped, withAnimation);
    _fishSupply.UpdateText(clamped, withAnimation);
}

void HomeView::ShowUI() {
    PlayAnimation(AnimationKey::UI::OPEN);
}

void HomeView::HideUI() {
    PlayAnimation(AnimationKey::UI::CLOSE);
}

void HomeView::ShowFooter() {
    PlayAnimation(AnimationKey::UI::SHOW_FOOTER);
}

void HomeView::HideFooter() {
    PlayAnimation(AnimationKey::UI::HIDE_FOOTER);
}

void HomeView::PlayAnimation(std::int32_t animationKey) {
    // The older routine must stop first, or it would disable the animator at its end while the new
    // state still plays.
    _animationRoutine.Stop();
    _animationRoutine = StartRoutine(AnimationRoutine(animationKey));
}

Engine::Routine HomeView::AnimationRoutine(std::int32_t animationKey) {
    _animator.SetEnabled(true);
    co_await PlayAnimator(_animator, animationKey);
    _animator.SetEnabled(false);
    _animationRoutine = {};
}

void HomeView::Fade(float initialAlpha, float endAlpha, float duration, bool disableAtEnd,
                    Engine::Callback<> onCompleted) {
    StartRoutine(FadeRoutine(initialAlpha, endAlpha, duration, disableAtEnd, std::move(onCompleted)));
}

Engine::Routine HomeView::FadeRoutine(float initialAlpha, float endAlpha, float duration, bool disableAtEnd,
                                      Engine::Callback<> onCompleted) {
    // The fader is made active and given its first alpha before the tween starts, so that no
    // colour left from an earlier fade shows.
    _fader.Object().SetActive(true);
    _fader.SetColor({0, 0, 0, initialAlpha});
    Engine::Image& fader = _fader;
    const Engine::Callback<float> apply{this, [&fader, initialAlpha, endAlpha](float progress) {
                                            // From 1 to 0, a progress of 0.25 gives an alpha of
                                            // 0.75.
                                            fader.SetColor({0, 0, 0, std::lerp(initialAlpha, endAlpha, progress)});
                                        }};
    co_await Engine::Tween{.seconds = duration}.Run(apply);
    // Switched off before the callback, so that a callback may start another fade without its
    // fader being turned off afterwards.
    if (disableAtEnd)
        _fader.Object().SetActive(false);
    onCompleted();
}

} // namespace Vantor
