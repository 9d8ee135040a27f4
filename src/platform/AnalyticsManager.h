#pragma once

#include <string_view>

namespace Vantor {

/// The game's one door to analytics and crash reports. Until `Initialize`, events and log lines are dropped for good.
class AnalyticsManager {
public:
    static void Initialize() { _isInitialized = true; }

    /// Sets a custom key of the crash report, also before `Initialize`.
    static void AddErrorLog(std::string_view key, std::string_view value);
    static void SendErrorReport(std::string_view message);

    static void SendLogin(int elapsedDays);
    static void SendPointReward(bool withBonus);
    static void SendMiniGamePointReward(bool withBonus);
    static void SendPurchaseUnit(int currentCount);
    static void SendPurchaseFood(int typeId);

private:
    static void SendEvent(std::string_view eventName);
    /// The game has no user properties.
    static void UpdateUserProperty() {}

    static inline bool _isInitialized = false;
};

} // namespace Vantor
