/*
 * Tries the stack first and falls back to the scene's own handling.
 */
#include "framework/ui/scene/ScenePresenter.h"

namespace Vantor {

void ScenePresenter::OnReceiveBackKeyEvent() {
    if (!SendBackKeyEventToCanvasStack())
        OnBack();
}

bool ScenePresenter::SendBackKeyEventToCanvasStack() {
    StackableCanvas* top = _canvasStack.TopCanvas();
    // While a screen animates, the key goes to `OnBack` even though a screen is open.
    if (!top || _canvasStack.IsCanvasAnimating())
        return false;
    top->OnReceiveBackKeyEvent();
    return true;
}

} // namespace Vantor
