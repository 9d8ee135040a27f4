#include "framework/ui/scene/BackKeyEventDispatcher.h"

#include "engine/core/Input.h"

namespace Vantor {

void BackKeyEventDispatcher::OnUpdate() {
    const double now = Engine::Time::Now(Engine::TimeMode::Unscaled);
    // With an interval of 0.25, a press 0.2 seconds after the last accepted one is dropped and
    // does not extend the wait.
    if (!Engine::Input::WasBackPressed() || now < _lastInvokeTime + _interval)
        return;
    _lastInvokeTime = now;
    if (_backKeyHandler)
        _backKeyHandler->OnReceiveBackKeyEvent();
}

} // namespace Vantor
