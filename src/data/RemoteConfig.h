#pragma once

#include <string>

/// The tuning values. Each run starts with the built-in ones, and the operator's may replace them at any later frame:
/// read a value when it is needed.
namespace Vantor::RemoteConfig {

/// Starts to apply the values that an earlier run fetched, then the newest, and returns without waiting. A failure
/// leaves the values in force, and so does a value outside the range given below.
void Initialize();

/// The newest published version of the app.
std::string APP_VERSION();
/// Seconds for each point of fish supply lost; above 0.
int FISH_REDUCE_INTERVAL();
/// The length of a plankton period in hours; above 0.
int PLANKTON_INTERVAL();
/// The same in seconds; above 0.
int PLANKTON_INTERVAL_SEC();
/// The percentage of the loss that still counts during plankton.
int PLANKTON_FISH_REDUCE_INTERVAL_RATE();
int PLANKTON_PRICE();
/// Seconds of starvation for each shark lost; above 0.
int DEAD_INTERVAL();
/// The most sharks lost at once; not negative.
int DEAD_COUNT_MAX();
/// Points a minute of the point reward; finite.
float DAILY_BONUS_RATE_PER_MINUTES();
/// What a video multiplies the point reward by.
int POINT_REWARD_AD_BONUS_RATE();
/// The chance of an interstitial after the free refill, in percent.
int INTERSTITIAL_AD_FEED();

} // namespace Vantor::RemoteConfig
