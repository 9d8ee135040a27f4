#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"

#include <memory>
#include <vector>

namespace Engine {

class RoutineRun;

/// Resumes every routine, timer and tween once a frame, in the order they were started.
class Scheduler : public Service<Scheduler> {
public:
    ~Scheduler();

    /// Runs `routine` up to its first wait, then on later frames for as long as `owner` lives. A component uses
    /// `StartRoutine` instead, which also ends the routine when the component is deactivated.
    ///
    /// The handle is added to `group` before any of the routine runs, so that the routine can be stopped by what it
    /// does first.
    static Handle Start(Owner owner, Routine routine, HandleGroup* group = nullptr);

private:
    friend class Runtime;

    void ResumeAll();

    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

} // namespace Engine
