#pragma once

#include "engine/core/Component.h"
#include "framework/ui/stack/ScreenInterfaces.h"

namespace Vantor {

/// Passes on the device's back key, at most once in each interval of unscaled time.
class BackKeyEventDispatcher final : public Engine::Component {
public:
    explicit BackKeyEventDispatcher(float interval = 0.25f) : _interval(interval) {}

    /// Null, or a component of the same scene.
    IBackKeyHandler* BackKeyHandler() const { return _backKeyHandler; }
    void SetBackKeyHandler(IBackKeyHandler* handler) { _backKeyHandler = handler; }

private:
    void OnUpdate() override;

    float _interval;
    double _lastInvokeTime = 0;
    IBackKeyHandler* _backKeyHandler = nullptr;
};

} // namespace Vantor
