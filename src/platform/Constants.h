#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor::Constants {

inline constexpr std::string_view DISPLAY_APP_NAME = "Korrino";
inline constexpr bool IS_PORTRAIT_APP = true;
inline constexpr std::string_view PLATFORM = "Android";

/// The app's page in the store.
std::string STORE_URL();

namespace Google {
std::string STORE_URL();
/// Empty when it is not set.
std::string DEVELOPER_URL();
} // namespace Google

namespace Url {
/// Empty when it is not set. It holds a secret token: never log or show it.
std::string CUSTOMER_SUPPORT_URL();
} // namespace Url

namespace GameParams {

inline constexpr int TUTORIAL_POINT = 1000;
/// Percent.
inline constexpr int INTERSTITIAL_AD_RATE_AT_SETTING_CLOSE = 100;
inline constexpr int INTERSTITIAL_AD_INTERVAL_SEC = 150;
/// The fish supply at which the feeding reminder fires.
inline constexpr int NOTIFICATION_TARGET_FOOD = 20;

namespace DailyBonus {
inline constexpr int RECEIVABLE_MIN_SEC = 3600;
/// The most seconds that the point reward counts.
inline constexpr std::int64_t MAX_STORED = 86'400;
} // namespace DailyBonus

namespace VideoReward {
inline constexpr int REWARD_POINT_DEFAULT = 300;
inline constexpr int REWARD_POINT_BONUS = 500;
inline constexpr int BONUS_PERCENTAGE = 10;
/// Seconds from one rewarded video to the next.
inline constexpr int INTERVAL = 10'800;
} // namespace VideoReward

} // namespace GameParams

} // namespace Vantor::Constants
