#pragma once

#include "framework/core/SingletonComponent.h"

namespace Vantor {

/// Folds several requests into one save a little later. A save that is pending when it is deactivated is dropped.
class SaveAgent final : public SingletonComponent<SaveAgent> {
public:
    /// Saves after that many seconds of real time, or puts a pending save off by as many.
    void DelayedSave(float delayedSec);

private:
    Engine::Routine SaveRoutine();

    float _delay = 0;
    Engine::Handle _saveRoutine;
};

} // namespace Vantor
