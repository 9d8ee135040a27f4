#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/ui/ExecutionOrder.h"

// Components that suit a scene's UI to the screen it is on.
namespace Vantor {

/// Sets the drag threshold of the event system beside it in centimetres.
class DragThreshold final : public Engine::Component {
public:
    explicit DragThreshold(float thresholdCentimeter = 0.25f) : _thresholdCentimeter(thresholdCentimeter) {}

private:
    void OnStart() override;

    float _thresholdCentimeter;
};

/// Has the canvas scaler beside it match whichever of width and height keeps the whole reference screen in view.
class CanvasScaleFitter final : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = ExecutionOrder::CANVAS_SCALE_FITTER;

private:
    void OnCreate() override;
};

/// Anchors its rectangle, whose parent covers the screen, to the part of the screen that nothing hides.
class SafeArea final : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = ExecutionOrder::SAFE_AREA;

private:
    void OnCreate() override { ApplySafeAreaIfNeeded(); }
    void OnStart() override { ApplySafeAreaIfNeeded(); }
    void OnUpdate() override { ApplySafeAreaIfNeeded(); }

    void ApplySafeAreaIfNeeded();
    static bool IsSafeAreaValid(const Engine::Rect& safeArea);
    void ApplySafeArea(Engine::Size screen, const Engine::Rect& safeArea);
};

} // namespace Vantor
