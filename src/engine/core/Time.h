#pragma once

#include "engine/core/Service.h"

#include <chrono>
#include <cstdint>

namespace Engine {

/// Scaled time is game time: it follows the time scale and skips most of a stall. Unscaled time is real time.
enum class TimeMode { Scaled, Unscaled };

/// The frame clock, in seconds. It stands still within a frame, and while the application is paused.
class Time : public Service<Time> {
public:
    static constexpr float FIXED_DELTA = 0.02f;

    /// Seconds since the application started.
    static double Now(TimeMode mode = TimeMode::Scaled);
    /// The length of this frame.
    static float Delta(TimeMode mode = TimeMode::Scaled);
    /// 1 during the first frame.
    static std::int64_t FrameCount();
    /// How far this frame lies between the last physics step and the next, 0 to 1.
    static float FixedStepFraction();

    /// 1 is normal speed and 0 halts scaled time.
    static void SetScale(float scale);

private:
    friend class Runtime;
    using Duration = std::chrono::nanoseconds;

    struct Line {
        Duration now{};
        Duration delta{};
    };

    static const Line& LineOf(TimeMode mode);
    void Advance(Duration elapsed);
    bool TakeFixedStep();

    Line _scaled;
    Line _unscaled;
    Duration _unsimulated{};
    std::int64_t _frameCount = 0;
    double _scale = 1;
};

} // namespace Engine
