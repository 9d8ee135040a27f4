/*
 * Turns game events into event names for the analytics service, and passes keys and log lines to
 * the crash reporter. The senders only build a name and hand it to SendEvent, which drops it while
 * the initialised flag is unset.
 */
#include "platform/AnalyticsManager.h"

#include "engine/services/Analytics.h"
#include "engine/services/CrashReporter.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantor {

void AnalyticsManager::AddErrorLog(std::string_view key, std::string_view value) {
    Engine::CrashReporter::Current().SetCustomKey(key, value);
}

void AnalyticsManager::SendErrorReport(std::string_view message) {
    if (_isInitialized)
        Engine::CrashReporter::Current().Log(message);
}

void AnalyticsManager::SendLogin(int elapsedDays) {
    constexpr int MOST_DAYS = 10;
    // Days above ten share one name: 3 gives ev_login_3, while 25 gives ev_login_10.
    SendEvent(fmt::format("ev_login_{0}", std::min(elapsedDays, MOST_DAYS)));
}

void AnalyticsManager::SendPointReward(bool withBonus) {
    SendEvent(withBonus ? "ev_reward_2" : "ev_reward_1");
}

void AnalyticsManager::SendMiniGamePointReward(bool withBonus) {
    SendEvent(withBonus ? "ev_mg_reward_2" : "ev_mg_reward_1");
}

void AnalyticsManager::SendPurchaseUnit(int currentCount) {
    // The count is not capped, so each value makes an event name of its own.
    SendEvent(fmt::format("ev_unit_{0}", currentCount));
}

void AnalyticsManager::SendPurchaseFood(int typeId) {
    SendEvent(fmt::format("ev_food_{0}", typeId));
}

void AnalyticsManager::SendEvent(std::string_view eventName) {
    if (_isInitialized)
        Engine::Analytics::Current().LogEvent(eventName);
}

} // namespace Vantor
