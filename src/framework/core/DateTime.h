#pragma once

#include <chrono>
#include <cstdint>

namespace Vantor {

/// Whole seconds since 1970-01-01 00:00:00 UTC.
using UnixTime = std::int64_t;

enum class DateTimeKind { Unspecified, Utc, Local };

/// What a calendar and a clock show, and whether they are the device's or UTC's.
struct DateTime {
    using Ticks = std::chrono::duration<std::int32_t, std::ratio<1, 10'000'000>>;

    /// Seconds from 1970-01-01 00:00:00 on that same calendar and clock.
    std::int64_t wallSeconds = 0;
    /// The fraction of a second, 0 or more.
    Ticks fraction{};
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime At(std::chrono::year_month_day date, std::chrono::seconds timeOfDay, DateTimeKind kind);

    /// Whole days from 1970-01-01.
    std::int64_t DayNumber() const;
    /// Stays within the years 1 to 9999.
    std::chrono::year_month_day Date() const;
    std::chrono::hh_mm_ss<std::chrono::seconds> TimeOfDay() const;

    /// Moves the calendar and the clock, so a day later is the same time of day even across a daylight-saving change.
    DateTime operator+(std::chrono::seconds span) const;
    bool operator==(const DateTime&) const = default;
};

} // namespace Vantor
