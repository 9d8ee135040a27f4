#pragma once

#include "engine/services/Clock.h"

#include <chrono>

namespace Desktop {

class SystemClock final : public Engine::Clock {
public:
    std::int64_t UnixTime() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
};

/// A clock that moves only when it is told to, for runs that must be repeatable.
class ManualClock final : public Engine::Clock {
public:
    explicit ManualClock(std::int64_t unixTime) : _seconds(unixTime) {}

    std::int64_t UnixTime() const override {
        return _seconds + std::chrono::floor<std::chrono::seconds>(_elapsed).count();
    }

    void Set(std::int64_t unixTime) { _seconds += unixTime - UnixTime(); }
    void Advance(std::chrono::nanoseconds elapsed) { _elapsed += elapsed; }

private:
    std::int64_t _seconds;
    std::chrono::nanoseconds _elapsed{};
};

} // namespace Desktop
