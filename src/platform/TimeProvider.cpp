#include "platform/TimeProvider.h"

#include "engine/services/Clock.h"
#include "framework/core/DateUtility.h"

namespace Vantor::TimeProvider {

UnixTime UnixTimeNow() {
    // Not by way of local time, which is ambiguous for an hour when daylight saving ends.
    return Engine::Clock::Current().UnixTime();
}

DateTime Now() {
    return DateUtility::FromUnixTime(UnixTimeNow(), true);
}

} // namespace Vantor::TimeProvider
