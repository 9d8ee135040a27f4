/*
 * Drives routines frame by frame. `Start` wraps a routine in a shared `RoutineRun`, lists it and
 * runs it to its first unfinished wait; `ResumeAll` then resumes the list in order and drops the
 * runs that have ended. A run steps down into a routine that its current frame awaits, and back
 * out when that one is done. It ends by finishing, throwing, being stopped or losing its owner.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Errors.h"

#include <optional>

namespace Engine {

/// A started routine, with the chain of routines that it is awaiting.
class RoutineRun final : public Activity {
public:
    // `_innermost` is declared, and so initialised, before `_routine`: it must read the frame
    // before the routine is moved from.
    RoutineRun(Owner owner, Routine routine)
        : _owner(std::move(owner)), _innermost(routine._frame), _routine(std::move(routine)) {}

    bool IsRunning() const override { return !_hasEnded && _owner.IsAlive(); }

    void Stop() override {
        const bool wasRunning = !std::exchange(_hasEnded, true);
        // A frame cannot be destroyed under the code that is running in it: `Resume` does that on its way out.
        if (wasRunning && !_isExecuting)
            _routine.reset();
    }

    void Resume() {
        // A routine started during `ResumeAll` has already run when the loop reaches its new
        // entry; without this check it would be resumed twice in that frame.
        if (std::exchange(_resumedOnFrame, Time::FrameCount()) == Time::FrameCount())
            return;
        _isExecuting = true;
        try {
            // Goes on within the same frame past a wait that is already over. `IsRunning` is
            // tested first, because `_innermost` dangles once the routine is destroyed.
            while (IsRunning() && !IsWaiting())
                RunToNextAwait();
        } catch (...) {
            _hasEnded = true;
            Errors::Report(std::current_exception());
        }
        _isExecuting = false;
        if (!IsRunning()) {
            _hasEnded = true;
            _routine.reset();
        }
    }

private:
    bool IsWaiting() const {
        const auto& promise = _innermost.promise();
        return promise._wait && promise._keepWaiting(promise._wait);
    }

    void RunToNextAwait() {
        auto& promise = _innermost.promise();
        promise._wait = nullptr;
        _innermost.resume();

        if (!_innermost.done()) {
            if (promise._inner)
                _innermost = std::exchange(promise._inner, {});
        } else if (promise._outer) {
            _innermost = promise._outer;
        } else if (promise._error) {
            // Reached only when there is no outer routine, so an inner routine's exception is not
            // thrown to `Resume` from here.
            std::rethrow_exception(promise._error);
        } else {
            _hasEnded = true;
        }
    }

    Owner _owner;
    Routine::Frame _innermost;
    std::optional<Routine> _routine;
    std::int64_t _resumedOnFrame = -1;
    bool _isExecuting = false;
    bool _hasEnded = false;
};

Scheduler::~Scheduler() {
    for (const auto& run : std::exchange(_runs, {}))
        run->Stop();
}

Handle Scheduler::Start(Owner owner, Routine routine, HandleGroup* group) {
    const auto run = std::make_shared<RoutineRun>(std::move(owner), std::move(routine));
    Current()._runs.push_back(run);
    if (group)
        group->Add(Handle(run));
    run->Resume();
    return Handle(run);
}

void Scheduler::ResumeAll() {
    // By index, because a routine may start others.
    for (std::size_t i = 0; i < _runs.size(); ++i)
        _runs[i]->Resume();
    std::erase_if(_runs, [](const auto& run) { return !run->IsRunning(); });
}

} // namespace Engine
