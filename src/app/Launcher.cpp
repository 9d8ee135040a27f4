/*
 * Waits for the configured delay, then asks SceneTransition, which must exist by then, for "Home".
 */
#include "app/Launcher.h"

#include "framework/ui/scene/SceneTransition.h"

namespace Vantor {

Engine::Routine Launcher::MoveToHome() const {
    co_await Engine::WaitSeconds(_waitSec);
    SceneTransition::Instance()->TransitionScene("Home", {});
}

} // namespace Vantor
