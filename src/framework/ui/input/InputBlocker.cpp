/*
 * Drops a click that ends a drag or comes under 0.2 seconds after the last accepted one.
 */
#include "framework/ui/input/InputBlocker.h"

#include "framework/ui/input/SafeUserInput.h"

namespace Vantor {

void InputBlocker::OnPointerClick(const Engine::PointerEvent&) {
    if (_isDragged || !SafeUserInput::CanReact())
        return;
    SafeUserInput::UpdateReactionTime();
    OnClicked.Raise();
}

} // namespace Vantor
