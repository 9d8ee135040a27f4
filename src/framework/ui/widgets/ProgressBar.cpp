/*
 * Turns a percentage into a fill between 0 and 1 and shows it at once or slides to it, choosing
 * the picture anew at every step.
 */
#include "framework/ui/widgets/ProgressBar.h"

#include "engine/core/Tween.h"

#include <cmath>
#include <utility>

namespace Vantor {

ProgressBar::ProgressBar(Wiring wiring)
    : _progressBar(wiring.progressBar), _images(std::move(wiring.images)),
      _animationDuration(wiring.animationDuration) {}

void ProgressBar::UpdateProgress(int percentage, bool withAnimation) {
    // 45 becomes 0.45, while 250 is held at 1 and -5 at 0.
    const float target = std::clamp(static_cast<float>(percentage) * 0.01f, 0.0f, 1.0f);
    _animationRoutine.Stop();
    _slidingTo.reset();
    if (withAnimation && IsActive()) {
        _slidingTo = target;
        _animationRoutine = StartRoutine(ProgressRoutine(target));
    } else {
        UpdateFillAmount(target);
    }
}

void ProgressBar::OnDisable() {
    // Its routine has ended with the deactivation.
    if (const std::optional<float> target = std::exchange(_slidingTo, std::nullopt))
        UpdateFillAmount(*target);
}

void ProgressBar::UpdateFillAmount(float fill) {
    _progressBar.SetFillAmount(fill);
    // The end is exclusive: a picture for [0.5, 1) is not chosen at a fill of 1, so one for the
    // full bar needs an end above 1.
    for (const ProgressImage& image : _images)
        if (image.start <= fill && fill < image.end)
            _progressBar.SetSprite(image.sprite);
}

Engine::Routine ProgressBar::ProgressRoutine(float target) {
    // The start is read from the image, so a slide that replaces another goes on from the fill on
    // screen.
    const auto show = [this, start = _progressBar.FillAmount(), target](float progress) {
        UpdateFillAmount(std::lerp(start, target, progress));
        if (progress >= 1)
            _slidingTo.reset();
    };
    return Engine::Tween{.seconds = _animationDuration}.Run({this, show});
}

} // namespace Vantor
