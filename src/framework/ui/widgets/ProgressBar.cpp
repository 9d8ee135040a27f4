#include "framework/ui/widgets/ProgressBar.h"

#include "engine/core/Tween.h"

#include <cmath>

namespace Vantor {

ProgressBar::ProgressBar(Wiring wiring)
    : _progressBar(wiring.progressBar), _images(std::move(wiring.images)),
      _animationDuration(wiring.animationDuration) {}

void ProgressBar::UpdateProgress(int percentage, bool withAnimation) {
    const float target = std::clamp(static_cast<float>(percentage) * 0.01f, 0.0f, 1.0f);
    _animationRoutine.Stop();
    if (withAnimation && IsActive())
        _animationRoutine = StartRoutine(ProgressRoutine(target));
    else
        UpdateFillAmount(target);
}

void ProgressBar::UpdateFillAmount(float fill) {
    _progressBar.SetFillAmount(fill);
    for (const ProgressImage& image : _images)
        if (image.start <= fill && fill < image.end)
            _progressBar.SetSprite(image.sprite);
}

Engine::Routine ProgressBar::ProgressRoutine(float target) {
    const auto show = [this, start = _progressBar.FillAmount(), target](float progress) {
        UpdateFillAmount(std::lerp(start, target, progress));
    };
    return Engine::Tween{.seconds = _animationDuration}.Run({this, show});
}

} // namespace Vantor
