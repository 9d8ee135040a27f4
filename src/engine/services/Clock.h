#pragma once

#include "engine/core/Service.h"

#include <cstdint>

namespace Engine {

/// The device's date and time, which the player can set to anything.
class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    /// Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UnixTime() const = 0;
};

} // namespace Engine
