/*
 * Derives everything from one stored base time: stamina is the time elapsed since then, divided by
 * the recovery interval. Using or regaining points therefore just moves the base time later or
 * earlier, and callers must store the returned value. Time sums saturate, while the length of a
 * number of points is worked out in 32 bits.
 */
#include "framework/core/StaminaUtility.h"

#include "engine/core/Numeric.h"

namespace Vantor::StaminaUtility {
namespace {

using Engine::SaturatingAdd;
using Engine::SaturatingSubtract;

/// The seconds that `points` take to come back, in 32 bits.
int TimeFor(std::int64_t points, int recoverSec) {
    return Engine::WrappingMultiply(static_cast<std::int32_t>(points), recoverSec);
}

// A moment already past gives 0, not a negative wait.
std::int64_t SecondsUntil(UnixTime time, UnixTime now) {
    return Max(0, SaturatingSubtract(time, now));
}

} // namespace

// Only the upper end is limited. With base 1000, 300 seconds a point and now 1750, 750 / 300 gives
// 2 points.
int CalcCurrentStamina(UnixTime baseTime, int max, int recoverSec, UnixTime currentUnixTime) {
    // Also keeps the division below from dividing by zero.
    if (max == 0 || recoverSec == 0)
        return 0;
    return std::min(max, Engine::ClampToInt32(SaturatingSubtract(currentUnixTime, baseTime) / recoverSec));
}

bool IsFullRecovered(UnixTime baseTime, int max, int recoverSec, UnixTime currentUnixTime) {
    // A `max` of 0 counts as full, since the current stamina is then 0 too.
    return CalcCurrentStamina(baseTime, max, recoverSec, currentUnixTime) == max;
}

std::int64_t CalcRemainNextRecoverSeconds(UnixTime baseTime, int max, int recoverSec, UnixTime currentUnixTime) {
    const std::int64_t current = CalcCurrentStamina(baseTime, max, recoverSec, currentUnixTime);
    if (current == max)
        return 0;
    // Continuing the example of 2 points, the third is due at 1000 + 900 = 1900, so 150 seconds
    // remain at 1750.
    return SecondsUntil(SaturatingAdd(baseTime, TimeFor(current + 1, recoverSec)), currentUnixTime);
}

std::int64_t CalcRemainFullRecoverSeconds(UnixTime baseTime, int max, int recoverSec, UnixTime currentUnixTime) {
    return SecondsUntil(CalcFullRecoverUnixTime(baseTime, max, recoverSec), currentUnixTime);
}

UnixTime CalcFullRecoverUnixTime(UnixTime baseTime, int max, int recoverSec) {
    return SaturatingAdd(baseTime, TimeFor(max, recoverSec));
}

UnixTime CalcBaseTimeAfterConsume(UnixTime baseTime, int max, int recoverSec, int current, int consumedSize,
                                  UnixTime currentUnixTime) {
    // Shifting the base keeps the progress towards the next point: using 1 of those 2 points moves
    // it to 1300, and at 1750 there is 1 point with 150 seconds still to wait.
    if (current < max)
        return SaturatingAdd(baseTime, TimeFor(consumedSize, recoverSec));
    // The old base may lie far back, so a new one is counted from now. Using 2 of 5 at 1750 gives
    // 850, which is exactly 3 points.
    return SaturatingSubtract(currentUnixTime, TimeFor(std::int64_t{max} - consumedSize, recoverSec));
}

UnixTime CalcBaseTimeAfterRecover(UnixTime baseTime, int recoverSec, int recoveredSize) {
    // The base never goes below 0, however many points are regained.
    return Max(0, SaturatingSubtract(baseTime, TimeFor(recoveredSize, recoverSec)));
}

std::int64_t Max(std::int64_t a, std::int64_t b) {
    return std::max(a, b);
}

} // namespace Vantor::StaminaUtility
