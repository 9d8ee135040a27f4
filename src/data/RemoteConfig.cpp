/*
 * Keeps each tuning value in a file-level variable that starts at its built-in default, which a
 * fetched value may later replace. One list, in `ForEachValue`, drives both the registering of
 * defaults and the copying of remote values, while the getters just read the variables.
 * `Initialize` starts a routine that sets the defaults, applies what an earlier run fetched, then
 * fetches and applies again. Remote values are copied only after `Activate` has completed.
 */
#include "data/RemoteConfig.h"

#include "engine/core/Numeric.h"
#include "engine/core/Scheduler.h"
#include "engine/services/RemoteConfigService.h"

#include <cmath>

namespace Vantor::RemoteConfig {
namespace {

using namespace Engine;
using Remote = RemoteConfigService;

constexpr std::chrono::days CACHE_EXPIRY{1};

struct TextValue {
    const char* key;
    std::string value;

    void Take(const Remote::Value& remote) { value = remote.text; }
};

struct IntValue {
    const char* key;
    int value;
    int least = std::numeric_limits<int>::min();

    void Take(const Remote::Value& remote) {
        // The range is checked after the narrowing, so the number compared is the very one that
        // would be stored. With a `least` of 1, a remote 0 is ignored and the old value stays.
        if (const int lowBits = static_cast<int>(remote.integer); lowBits >= least)
            value = lowBits;
    }
};

struct FloatValue {
    const char* key;
    float value;

    void Take(const Remote::Value& remote) {
        // A number beyond the range of float, infinity included, is refused before the cast, so
        // the stored value stays finite.
        if (std::abs(remote.number) <= std::numeric_limits<float>::max()) // Not-a-number fails this too.
            value = static_cast<float>(remote.number);
    }
};

TextValue appVersion{"APP_VERSION", "0.0.0"};
IntValue fishReduceInterval{.key = "FISH_REDUCE_INTERVAL", .value = 2000, .least = 1};
IntValue planktonInterval{.key = "PLANKTON_INTERVAL", .value = 24, .least = 1};
IntValue planktonRate{"PLANKTON_FISH_REDUCE_INTERVAL_RATE", 25};
IntValue planktonPrice{"PLANKTON_PRICE", 1000};
IntValue deadInterval{.key = "DEAD_INTERVAL", .value = 14'400, .least = 1};
IntValue deadCountMax{.key = "DEAD_COUNT_MAX", .value = 3, .least = 0};
FloatValue dailyBonusRate{"DAILY_BONUS_RATE_PER_MINUTES", 0.20835f};
IntValue adBonusRate{"POINT_REWARD_AD_BONUS_RATE", 3};
IntValue interstitialAdFeed{"INTERSTITIAL_AD_FEED", 100};

void ForEachValue(const auto& visit) {
    // The variables have three different types, so a generic lambda takes them as a pack and the
    // fold visits them in the order listed. One left out of this list would get neither a
    // registered default nor a remote value.
    [&](auto&... values) { (visit(values), ...); }(appVersion, fishReduceInterval, planktonInterval, planktonRate,
                                                   planktonPrice, deadInterval, deadCountMax, dailyBonusRate,
                                                   adBonusRate, interstitialAdFeed);
}

void UpdateByRemote() {
    ForEachValue([](auto& tuning) { tuning.Take(Remote::Current().GetValue(tuning.key)); });
}

bool HasFetched() {
    return Remote::Current().LastFetchStatus() == Remote::FetchStatus::Success;
}

Routine ApplyEarlierFetch() {
    try {
        if (!HasFetched())
            co_return;
        co_await Remote::Current().Activate();
        UpdateByRemote();
    } catch (const std::exception&) {
        // The new fetch may still succeed.
    }
}

Routine Synchronize(std::vector<Remote::Default> defaults) {
    try {
        co_await Remote::Current().SetDefaults(defaults);
        // It catches its own standard exceptions, so a failure there does not keep the fetch below
        // from running.
        co_await ApplyEarlierFetch();
        co_await Remote::Current().Fetch(CACHE_EXPIRY);
        co_await Remote::Current().Activate();
        // Without a success here, the values applied above stay in force.
        if (HasFetched())
            UpdateByRemote();
    } catch (const std::exception&) {
        // Being offline is nothing to report.
    }
}

} // namespace

void Initialize() {
    std::vector<Remote::Default> defaults;
    // Registers the values held at the time of the call, which on the first call are the built-in
    // ones.
    ForEachValue([&](const auto& tuning) { defaults.push_back({tuning.key, tuning.value}); });
    Scheduler::Start(Owner::None(), Synchronize(std::move(defaults)));
}

std::string APP_VERSION() {
    return appVersion.value;
}

int FISH_REDUCE_INTERVAL() {
    return fishReduceInterval.value;
}

int PLANKTON_INTERVAL() {
    return planktonInterval.value;
}

int PLANKTON_INTERVAL_SEC() {
    // Widened to 64 bits before the multiplication, because an int would overflow above 596,523
    // hours. The default of 24 gives 86,400.
    return ClampToInt32(std::int64_t{PLANKTON_INTERVAL()} * 3600);
}

int PLANKTON_FISH_REDUCE_INTERVAL_RATE() {
    return planktonRate.value;
}

int PLANKTON_PRICE() {
    return planktonPrice.value;
}

int DEAD_INTERVAL() {
    return deadInterval.value;
}

int DEAD_COUNT_MAX() {
    return deadCountMax.value;
}

float DAILY_BONUS_RATE_PER_MINUTES() {
    return dailyBonusRate.value;
}

int POINT_REWARD_AD_BONUS_RATE() {
    return adBonusRate.value;
}

int INTERSTITIAL_AD_FEED() {
    return interstitialAdFeed.value;
}

} // namespace Vantor::RemoteConfig
