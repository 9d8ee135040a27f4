/*
 * Converts between instants and calendar readings, and derives texts, day counts and wait ends
 * from them. Local readings depend on the device's offset at the instant concerned, so the way
 * back from a reading has to find out which offset applied.
 */
#include "framework/core/DateUtility.h"

#include "engine/core/Numeric.h"
#include "engine/core/TimeZone.h"

#include <fmt/core.h>

namespace Vantor::DateUtility {
namespace {

using Engine::SaturatingAdd;
using Engine::TimeZone::OffsetAt;

UnixTime LocalToUnixTime(std::int64_t wallSeconds) {
    // The instant is within a day of the same reading in UTC, so one of these two offsets is the one in force.
    constexpr int DAY = 86'400;
    const int offsetBefore = OffsetAt(SaturatingAdd(wallSeconds, -DAY));
    const int offsetAfter = OffsetAt(SaturatingAdd(wallSeconds, DAY));
    const UnixTime afterChange = SaturatingAdd(wallSeconds, -offsetAfter);
    // If clocks go from +1 h to +2 h at 01:00 UTC, the skipped reading 02:30 gives 00:30 UTC with
    // the later offset; +1 h still holds there, so the earlier offset is used and the result is
    // 01:30 UTC.
    return OffsetAt(afterChange) == offsetAfter ? afterChange : SaturatingAdd(wallSeconds, -offsetBefore);
}

} // namespace

UnixTime ToUnixTime(const DateTime& self) {
    const UnixTime whole = self.kind == DateTimeKind::Utc ? self.wallSeconds : LocalToUnixTime(self.wallSeconds);
    // The fraction counts upward from `wallSeconds`, so -2 with half a second means -1.5, which
    // truncates to -1.
    return whole < 0 && self.fraction.count() > 0 ? whole + 1 : whole;
}

DateTime FromUnixTime(UnixTime unixTime, bool toLocal) {
    if (!toLocal)
        return UnixEpoch + std::chrono::seconds(unixTime);
    return {.wallSeconds = SaturatingAdd(unixTime, OffsetAt(unixTime)), .kind = DateTimeKind::Local};
}

std::string FormatDefaultString(const DateTime& date) {
    const auto day = date.Date();
    const auto time = date.TimeOfDay();
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()),
                       time.hours().count(), time.minutes().count());
}

std::string FormatDefaultString(UnixTime unixTime, bool toLocal) {
    return FormatDefaultString(FromUnixTime(unixTime, toLocal));
}

DateTime ToTheBeginningOfTheDay(const DateTime& date) {
    return DateTime::At(date.Date(), {}, DateTimeKind::Unspecified);
}

int ElapsedDays(UnixTime currentUnixTime, UnixTime lastUnixTime) {
    // Dates are compared, not spans of 86400 seconds: from 23:59 to 00:01 is one day. Each instant
    // is converted with its own offset.
    return Engine::ClampToInt32(FromUnixTime(currentUnixTime, true).DayNumber() -
                                FromUnixTime(lastUnixTime, true).DayNumber());
}

UnixTime EndOfWait(UnixTime end, std::int64_t length, UnixTime currentUnixTime) {
    // With `end` 1000, `length` 60 and the clock set back to 500, the wait ends at 560.
    return std::min(end, Engine::SaturatingAdd(currentUnixTime, length));
}

} // namespace Vantor::DateUtility
