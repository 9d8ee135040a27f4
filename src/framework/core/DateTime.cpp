/*
 * Splits one signed count of wall-clock seconds into a day number and a time of day, rounding
 * toward the earlier day so that times before 1970 work too.
 */
#include "framework/core/DateTime.h"

#include "engine/core/Numeric.h"

namespace Vantor {
namespace {

using namespace std::chrono;

constexpr std::int64_t SECONDS_PER_DAY = seconds(days(1)).count();

constexpr std::int64_t DayNumberOf(year_month_day date) {
    return sys_days(date).time_since_epoch().count();
}

} // namespace

DateTime DateTime::At(year_month_day date, seconds timeOfDay, DateTimeKind kind) {
    return {.wallSeconds = DayNumberOf(date) * SECONDS_PER_DAY + timeOfDay.count(), .kind = kind};
}

std::int64_t DateTime::DayNumber() const {
    // Division truncates toward zero, so a negative remainder takes one more off: -1 second gives
    // 0 - 1 = day -1, for which `TimeOfDay` yields 86399 seconds, or 23:59:59.
    return wallSeconds / SECONDS_PER_DAY - (wallSeconds % SECONDS_PER_DAY < 0);
}

year_month_day DateTime::Date() const {
    return sys_days(days(std::clamp(DayNumber(), DayNumberOf(1y / January / 1), DayNumberOf(9999y / December / 31))));
}

hh_mm_ss<seconds> DateTime::TimeOfDay() const {
    return hh_mm_ss(seconds((wallSeconds % SECONDS_PER_DAY + SECONDS_PER_DAY) % SECONDS_PER_DAY));
}

DateTime DateTime::operator+(seconds span) const {
    return {Engine::SaturatingAdd(wallSeconds, span.count()), fraction, kind};
}

} // namespace Vantor
