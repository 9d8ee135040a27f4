#pragma once

#include "engine/core/Component.h"
#include "framework/ui/ExecutionOrder.h"

#include <functional>
#include <string>

namespace Engine {
class Text;
}

namespace Vantor {

/// Shows a number in its object's text, and can count there from the number shown before.
class TextCountAnimator final : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = ExecutionOrder::TEXT_COUNT_ANIMATOR;

    explicit TextCountAnimator(std::string format = "", float animationDuration = 0.8f)
        : _animationDuration(animationDuration), _format(std::move(format)) {}

    float AnimationDuration() const { return _animationDuration; }

    /// Such as "{0}%", from the next text on. Without one, an int is plain and a float has one decimal.
    void UpdateFormat(std::string format) { _format = std::move(format); }

    /// While the component is not active, nothing can count: the value is then shown at once, and a count that its
    /// deactivation cuts off ends on its value.
    void UpdateText(int value, bool animate);
    void UpdateText(float value, bool animate);
    /// Leaves the value that it has reached.
    void StopAnimation() {
        _routine.Stop();
        _finishCount = nullptr;
    }

private:
    void OnCreate() override;
    void OnDisable() override;

    template <class Number>
    void CountTo(Number start, Number target, bool animate);
    void Write(int value);
    void Write(float value);

    float _animationDuration;
    std::string _format;
    Engine::Text* _text = nullptr;
    int _currentIntValue = 0;
    float _currentFloatValue = 0;
    Engine::Handle _routine;
    /// Writes the value that the count under way is going to; empty when none is.
    std::function<void()> _finishCount;
};

} // namespace Vantor
