/*
 * Forwards the button's click only when the shared guard allows it, and restarts the guard's
 * interval before handlers run.
 */
#include "framework/ui/input/SafeButton.h"

#include "framework/ui/input/SafeUserInput.h"

namespace Vantor {

void SafeButton::OnCreate() {
    Button().OnClick.Add({this, &SafeButton::OnButtonClicked});
}

void SafeButton::OnButtonClicked() {
    if (!SafeUserInput::CanReact())
        return;
    SafeUserInput::UpdateReactionTime();
    OnClicked.Raise();
}

} // namespace Vantor
