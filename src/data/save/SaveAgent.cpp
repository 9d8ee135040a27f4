/*
 * Counts a delay down frame by frame, then saves the user data once.
 */
#include "data/save/SaveAgent.h"

#include "data/user/UserData.h"

namespace Vantor {

void SaveAgent::DelayedSave(float delayedSec) {
    if (_saveRoutine.IsRunning()) {
        _delay += delayedSec;
        return;
    }
    _delay = delayedSec;
    _saveRoutine = StartRoutine(SaveRoutine());
}

Engine::Routine SaveAgent::SaveRoutine() {
    while (_delay > 0) {
        co_await Engine::NextFrame();
        _delay -= Engine::Time::Delta(Engine::TimeMode::Unscaled);
    }
    // Cleared before the save, so that a request made during it starts a new countdown.
    _saveRoutine = {};
    _delay = 0;
    UserData::Instance().Save(false);
}

} // namespace Vantor
