#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Input.h"
#include "engine/core/MainThread.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace Engine {

/// The running engine, made and stepped by the host. It reads no real time and draws nothing, so the same seed, frame
/// times and input repeat a run exactly.
class Runtime {
public:
    struct Options {
        std::filesystem::path resourceFolder;
        std::uint32_t seed = 1;
        Errors::Handler onError;
    };

    explicit Runtime(Options options);

    /// Runs one frame that lasted `elapsed`. Does nothing while paused.
    void Step(std::chrono::nanoseconds elapsed);

    bool IsPaused() const { return _isPaused; }
    /// Tells every active component of a change.
    void SetPaused(bool paused);

private:
    // Each may use those above it, also while it is being destroyed.
    Errors _errors;
    Time _time;
    Input _input;
    MainThread _mainThread;
    Resources _resources;
    Scheduler _scheduler;
    Scenes _scenes;
    Physics _physics;
    Stage _stage;
    bool _isPaused = false;
};

} // namespace Engine
