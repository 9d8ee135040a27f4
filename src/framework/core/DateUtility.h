#pragma once

#include "framework/core/DateTime.h"

#include <string>

namespace Vantor::DateUtility {

inline constexpr DateTime UnixEpoch{.kind = DateTimeKind::Utc};

/// Truncates toward zero. Anything but a UTC value is read as device-local time. A time that a daylight-saving change
/// repeats is taken as its second occurrence, and one that it skips is read on the clock before the change.
UnixTime ToUnixTime(const DateTime& self);
DateTime FromUnixTime(UnixTime unixTime, bool toLocal);

/// "yyyy/MM/dd HH:mm".
std::string FormatDefaultString(const DateTime& date);
std::string FormatDefaultString(UnixTime unixTime, bool toLocal);

DateTime ToTheBeginningOfTheDay(const DateTime& date);

/// The local midnights between two instants; negative when `currentUnixTime` lies on an earlier date.
int ElapsedDays(UnixTime currentUnixTime, UnixTime lastUnixTime);

/// When a wait of `length` seconds that was to end at `end` ends, as seen at `currentUnixTime`: no later than `length`
/// from then. A wait seems longer only when the clock has been set back since it began.
UnixTime EndOfWait(UnixTime end, std::int64_t length, UnixTime currentUnixTime);

} // namespace Vantor::DateUtility
