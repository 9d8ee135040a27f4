#pragma once

#include <cstdint>

/// The device's time zone with its daylight-saving rules.
namespace Engine::TimeZone {

/// Seconds that local time is ahead of UTC at an instant. Any instant is accepted.
int OffsetAt(std::int64_t unixTime);

} // namespace Engine::TimeZone
