/*
 * Writes a formatted number to the object's text, either at once or through a tween that passes
 * each step to Write. The int and the float overloads keep separate current values, so each counts
 * from the last number of its own type.
 */
#include "framework/ui/text/TextCountAnimator.h"

#include "engine/core/Format.h"
#include "engine/core/Numeric.h"
#include "engine/core/Tween.h"
#include "framework/ui/text/Label.h"

#include <utility>

namespace Vantor {
namespace {

float Between(float start, float target, float progress) {
    // The target is returned as it is at the end, free of rounding from the sum.
    return progress < 1 ? start + (target - start) * progress : target;
}

// From 0 to 10 at 0.55 this gives 5. A start of 16777217 becomes 16777216 as a float, which the
// clamp lifts back into the range.
int Between(int start, int target, float progress) {
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? start : target;
    // Single precision is too coarse for the largest numbers, and would otherwise step outside the range.
    const int value = Engine::Truncate(Between(static_cast<float>(start), static_cast<float>(target), progress));
    return std::clamp(value, std::min(start, target), std::max(start, target));
}

} // namespace

void TextCountAnimator::UpdateText(int value, bool animate) {
    CountTo(_currentIntValue, value, animate);
}

void TextCountAnimator::UpdateText(float value, bool animate) {
    CountTo(_currentFloatValue, value, animate);
}

void TextCountAnimator::OnCreate() {
    _text = FindTextComponent(Object());
}

void TextCountAnimator::OnDisable() {
    // Its routine has ended with the deactivation, as when the HUD slides away mid-count.
    if (const auto finish = std::exchange(_finishCount, nullptr))
        finish();
}

template <class Number>
void TextCountAnimator::CountTo(Number start, Number target, bool animate) {
    // Also drops the old count's finish, which would otherwise write its outdated target on
    // deactivation.
    StopAnimation();
    if (!animate || !IsActive()) {
        Write(target);
        return;
    }
    // The start is held by value, since Write moves the current value at every step.
    const auto show = [this, start, target](float progress) {
        Write(Between(start, target, progress));
        if (progress >= 1)
            _finishCount = nullptr;
    };
    _finishCount = [this, target] { Write(target); };
    _routine = StartRoutine(Engine::Tween{.seconds = _animationDuration}.Run({this, show}));
}

void TextCountAnimator::Write(int value) {
    _currentIntValue = value;
    if (_text)
        _text->SetValue(Engine::Format(_format.empty() ? "{0}" : _format, value));
}

void TextCountAnimator::Write(float value) {
    _currentFloatValue = value;
    if (_text)
        _text->SetValue(Engine::Format(_format.empty() ? "{0:0.0}" : _format, value));
}

} // namespace Vantor
