#include "engine/core/TimeZone.h"

#include <algorithm>
#include <ctime>

namespace Engine::TimeZone {

int OffsetAt(std::int64_t unixTime) {
    constexpr std::int64_t YEAR_9999 = 253'370'764'800;
    const auto instant = static_cast<std::time_t>(std::clamp(unixTime, -YEAR_9999, YEAR_9999));
    tzset(); // The player may have travelled since the last call.
    std::tm local{};
    return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

} // namespace Engine::TimeZone
