/*
 * Turns changes of enabled state and object activity into alternating OnEnable and OnDisable
 * calls. Hooks run under Errors::Guard, so an exception from one does not stop the phase changes
 * around it.
 */
#include "engine/core/Component.h"

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Stage.h"

namespace Engine {

Transform& Component::Transform() const {
    return _object->Transform();
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    SyncActive();
}

bool Component::IsActive() const {
    return _isEnabled && _object && _object->IsActiveInHierarchy();
}

Handle Component::StartRoutine(Routine routine) {
    return IsActive() ? Scheduler::Start(this, std::move(routine), &_routines) : Handle();
}

void Component::Create() {
    _phase = Phase::Created;
    Errors::Guard([this] { OnCreate(); });
}

void Component::SyncActive() {
    if (_phase == Phase::Building || _phase == Phase::Destroyed)
        return;
    const bool active = IsActive();
    if (!active)
        _routines.StopAll();
    // Recorded before the hook runs, so a hook that calls SetEnabled re-enters with the current
    // state, and a call that changes nothing ends here.
    if (std::exchange(_wasToldActive, active) == active)
        return;

    // Only the first activation finds this phase, so the start is queued once.
    if (active && _phase == Phase::Created) {
        _phase = Phase::AwaitingStart;
        Stage::Current().QueueStart(*this);
    }
    Errors::Guard([&] { active ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
    // A component still in Building never had its OnCreate, so it gets no OnDestroy.
    if (std::exchange(_phase, Phase::Destroyed) != Phase::Building)
        Errors::Guard([this] { OnDestroy(); });
}

} // namespace Engine
