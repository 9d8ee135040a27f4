/*
 * Checks conversions between Unix seconds and calendar times, and the counting of days, under time
 * zones chosen to be awkward. Each test sets the process's zone before it converts, since local
 * results depend on it. Expected values come from Utc, which uses plain calendar arithmetic and
 * never consults that zone.
 */
#include "framework/core/DateUtility.h"
#include "support/GameTest.h"

namespace Vantor {
namespace {

using namespace std::chrono;
using namespace DateUtility;

UnixTime Utc(year_month_day date, seconds timeOfDay) {
    return (sys_days(date) + timeOfDay).time_since_epoch().count();
}

// Days are differences of local dates, not spans of 24 hours. In Berlin the case from 22:59 UTC
// starts at 23:59 local time and ends 23 hours and 2 minutes later at 00:01, two dates on, because
// an hour was skipped.
TEST(ElapsedDays, CountsLocalMidnights) {
    const struct {
        const char* zone;
        const char* what;
        UnixTime from;
        seconds later;
        int days;
    } cases[] = {
        {"UTC", "over midnight", Utc(2027y / 1 / 1, 23h + 59min + 59s), 2s, 1},
        {"UTC", "over the epoch", -1, 2s, 1},
        {"Asia/Tokyo", "over UTC's midnight only", Utc(2027y / 1 / 1, 23h + 59min), 2min, 0},
        {"Asia/Tokyo", "over local midnight", Utc(2027y / 1 / 1, 14h + 59min + 59s), 2s, 1},
        {"Asia/Tokyo", "within one day", Utc(2027y / 1 / 1, 15h + 1s), 24h - 2s, 0},
        {"Asia/Kathmandu", "over midnight at +5:45", Utc(2027y / 1 / 1, 18h + 14min), 2min, 1},
        {"America/New_York", "a 23-hour day", Utc(2027y / 3 / 14, 5h), 23h, 1},
        {"America/New_York", "a 23-hour day less a second", Utc(2027y / 3 / 14, 5h), 23h - 1s, 0},
        {"America/New_York", "24 hours of a 25-hour day", Utc(2027y / 11 / 7, 4h), 24h, 0},
        {"Europe/Berlin", "two midnights in 23 hours", Utc(2027y / 3 / 27, 22h + 59min), 23h + 2min, 2},
        {"Australia/Sydney", "a 25-hour day", Utc(2027y / 4 / 3, 13h), 25h, 1},
        {"America/Santiago", "a midnight that is skipped", Utc(2022y / 9 / 11, 3h + 59min), 2min, 1},
        {"Europe/Berlin", "a leap year", Utc(2028y / 1 / 1, 12h), days(366), 366},
    };
    for (const auto& c : cases) {
        Tests::SetTimeZone(c.zone);
        EXPECT_EQ(ElapsedDays(c.from + c.later.count(), c.from), c.days) << c.zone << ": " << c.what;
        // Swapping the arguments must only flip the sign.
        EXPECT_EQ(ElapsedDays(c.from, c.from + c.later.count()), -c.days) << c.zone << ": " << c.what;
    }
}

TEST(DateUtility, ReadsLocalTimesAroundADaylightSavingChange) {
    Tests::SetTimeZone("America/New_York");
    const auto local = [](year_month_day date, seconds time) {
        return ToUnixTime(DateTime::At(date, time, DateTimeKind::Unspecified));
    };
    EXPECT_EQ(local(2027y / 3 / 14, 1h + 59min), Utc(2027y / 3 / 14, 6h + 59min));
    // A skipped time is read with the offset from before the change, UTC-5, so 2:30 becomes 7:30
    // UTC, later than what 3:00 gives.
    EXPECT_EQ(local(2027y / 3 / 14, 2h + 30min), Utc(2027y / 3 / 14, 7h + 30min)) << "skipped";
    EXPECT_EQ(local(2027y / 3 / 14, 3h), Utc(2027y / 3 / 14, 7h));
    EXPECT_EQ(local(2027y / 11 / 7, 59min), Utc(2027y / 11 / 7, 4h + 59min));
    // Of the two passes through 1:30 the second counts, in standard time. The first would be 5:30
    // UTC.
    EXPECT_EQ(local(2027y / 11 / 7, 1h + 30min), Utc(2027y / 11 / 7, 6h + 30min)) << "repeated";

    const DateTime evening = FromUnixTime(Utc(2027y / 3 / 14, 2h + 5min), true);
    EXPECT_EQ(FormatDefaultString(evening), "2027/03/13 21:05");
    // Adding a day keeps the clock time, 21:05, and this night is an hour short.
    EXPECT_EQ(ToUnixTime(evening + days(1)) - ToUnixTime(evening), 23 * 3600);
    EXPECT_EQ(ToUnixTime(ToTheBeginningOfTheDay(evening)), Utc(2027y / 3 / 13, 5h));
}

TEST(DateUtility, TakesAnyTimeAndTruncatesTowardTheEpoch) {
    Tests::SetTimeZone("Asia/Tokyo");
    constexpr UnixTime LATEST = std::numeric_limits<UnixTime>::max();
    // The smallest value is written as -LATEST - 1 because its magnitude does not fit the type.
    for (const UnixTime time : {-LATEST - 1, UnixTime{-1}, UnixTime{0}, UnixTime{1} << 31, LATEST})
        EXPECT_EQ(ToUnixTime(FromUnixTime(time, false)), time);
    // The real count exceeds an int, so it stops at the largest one instead of wrapping.
    EXPECT_EQ(ElapsedDays(LATEST, -LATEST - 1), std::numeric_limits<int>::max());
    EXPECT_EQ(FormatDefaultString(-1, false), "1969/12/31 23:59");

    const DateTime::Ticks half(5'000'000);
    // Half a second before the epoch becomes 0, where rounding down would give -1.
    EXPECT_EQ(ToUnixTime({-1, half, DateTimeKind::Utc}), 0);
    EXPECT_EQ(ToUnixTime({0, half, DateTimeKind::Utc}), 0);
}

} // namespace
} // namespace Vantor
