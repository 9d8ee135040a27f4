/*
 * Runs each frame as a fixed sequence over the services it owns: time and input first, then scene
 * changes, physics steps, updates and routines, and destruction last. A pause skips the whole
 * sequence, time included.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Random.h"

namespace Engine {

Runtime::Runtime(Options options) : _errors(std::move(options.onError)), _resources(std::move(options.resourceFolder)) {
    Random::Seed(options.seed);
}

void Runtime::Step(std::chrono::nanoseconds elapsed) {
    if (_isPaused)
        return;
    _time.Advance(elapsed);
    _input.BeginFrame();
    _mainThread.RunPosted();
    _scenes.Advance();
    _stage.StartNewComponents();

    _physics.ShowRealPoses();
    // May run several times in a frame or not at all.
    while (_time.TakeFixedStep()) {
        _stage.CallStarted(Component::FrameHook::FixedUpdate);
        _physics.Step(Time::FIXED_DELTA);
    }
    _physics.ShowDrawnPoses();
    _stage.CallStarted(Component::FrameHook::Update);
    _scheduler.ResumeAll();

    // Again, so that a screen opened in this frame is not drawn before it has started.
    _stage.StartNewComponents();
    _stage.CallStarted(Component::FrameHook::LateUpdate);
    // Comes last, so pointers to objects queued during this frame hold through all the calls
    // above.
    _stage.DestroyQueued();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_isPaused, paused) == paused)
        return;
    if (paused)
        _input.CancelTouches();
    _stage.CallPause(paused);
}

} // namespace Engine
