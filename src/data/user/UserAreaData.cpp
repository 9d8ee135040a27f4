/*
 * Works out a tank's food from the time at which it was full, and keeps the list of its sharks.
 * Supply is 100 minus the points lost since that base time, plus the points that plankton saved.
 * Feeding therefore stores no amount but moves the base time. The search for the hour of
 * starvation evaluates the same two terms at past times, so a change to either also changes when
 * sharks count as starved.
 */
#include "data/user/UserAreaData.h"

#include "data/RemoteConfig.h"
#include "data/master/SharkTable.h"
#include "engine/core/Numeric.h"
#include "framework/core/DateUtility.h"
#include "framework/core/LinqUtility.h"

namespace Vantor {
namespace {

using namespace Engine;

constexpr std::int64_t HOUR = 3600;

/// How many points of supply that many seconds cost, in single precision.
float ToPoints(std::int64_t seconds) {
    return static_cast<float>(seconds) / static_cast<float>(RemoteConfig::FISH_REDUCE_INTERVAL());
}

std::int64_t ToSeconds(std::int64_t points) {
    return points * RemoteConfig::FISH_REDUCE_INTERVAL();
}

std::int64_t ClampPercent(std::int64_t value) {
    return std::clamp<std::int64_t>(value, 0, 100);
}

} // namespace

UserAreaData::UserAreaData(UnixTime fishSupplyTime, UnixTime planktonFinishTime, SharkList sharks)
    : _fishSupplyTime(fishSupplyTime), _planktonFinishTime(planktonFinishTime), _sharks(std::move(sharks)) {}

void UserAreaData::Serialize(JsonWriter& writer, const JsonFormatterResolver& resolver, JsonKeys keys) const {
    WriteJsonRecord(writer, resolver, keys, _fishSupplyTime, _planktonFinishTime, _sharks);
}

int UserAreaData::CalcCurrentFishSupply(UnixTime currentUnixTime) const {
    // With an interval of 600 seconds, 6500 seconds cost 10 whole points and leave 90. A base time
    // in the future makes the loss negative, and the clamp then gives 100.
    const std::int64_t supply = MAX_FISH_SUPPLY - CalcLoss(currentUnixTime) + CalcPlanktonBonus(currentUnixTime);
    return static_cast<int>(ClampPercent(supply));
}

std::int64_t UserAreaData::CalcLoss(UnixTime time) const {
    return Truncate(ToPoints(SaturatingSubtract(time, _fishSupplyTime)));
}

std::int64_t UserAreaData::CalcPlanktonBonus(UnixTime time) const {
    if (!HasPlankton())
        return 0;
    // The period can lie after `time`, or begin after the base time, when the clock was set back since it was bought.
    // It saves nothing until it begins.
    const UnixTime start = std::max(_planktonFinishTime - RemoteConfig::PLANKTON_INTERVAL_SEC(), _fishSupplyTime);
    const std::int64_t overlap =
        std::max<std::int64_t>(SaturatingSubtract(std::min(_planktonFinishTime, time), start), 0);
    // A rate of 30 means that plankton saves 70 percent of the loss. The clamp keeps a rate above
    // 100 from turning the bonus into a further loss.
    const std::int64_t savedPercent =
        ClampPercent(std::int64_t{100} - RemoteConfig::PLANKTON_FISH_REDUCE_INTERVAL_RATE());
    return Truncate(ToPoints(overlap) * (static_cast<float>(savedPercent) * 0.01f));
}

void UserAreaData::RecoverFishSupply(int recoverSize, UnixTime currentUnixTime) {
    const std::int64_t elapsed = SaturatingSubtract(currentUnixTime, _fishSupplyTime);
    // The clamp makes a base time in the future count as full, and a long neglected tank as
    // exactly empty.
    const std::int64_t supply = MAX_FISH_SUPPLY - ClampPercent(elapsed / RemoteConfig::FISH_REDUCE_INTERVAL());
    // Take an interval of 600 and 25 points of food. At a supply of 40 the base moves 15000
    // seconds later, which gives 65 and keeps the part of a point already used. An empty tank is
    // counted from now instead, with the base 75 intervals back, because moving an old base could
    // leave it still empty. A new area, whose base is 0, takes that last path too.
    if (supply + recoverSize >= MAX_FISH_SUPPLY)
        _fishSupplyTime = currentUnixTime;
    else if (supply > 0)
        _fishSupplyTime = SaturatingAdd(_fishSupplyTime, ToSeconds(recoverSize));
    else
        _fishSupplyTime = SaturatingAdd(currentUnixTime, ToSeconds(recoverSize) - ToSeconds(MAX_FISH_SUPPLY));

    // A period that ended before the new base can save nothing any more, so it is reset to none.
    if (_planktonFinishTime < _fishSupplyTime)
        _planktonFinishTime = 0;
}

int UserAreaData::CalcFishSupplyNotificationDelay(UnixTime currentUnixTime, int targetProgress) const {
    const std::int64_t supply = CalcCurrentFishSupply(currentUnixTime);
    // From 60 down to 20 at 600 seconds a point is 24000 seconds. A supply already at or below the
    // target gives 0.
    return supply > targetProgress ? ClampToInt32(ToSeconds(supply - targetProgress)) : 0;
}

std::optional<UnixTime> UserAreaData::FindStarvationTime(UnixTime currentUnixTime) const {
    const std::int64_t elapsed = SaturatingSubtract(currentUnixTime, _fishSupplyTime);
    // Rounds the span down to whole hours, as the search requires: 7300 seconds become 7200.
    return elapsed < 0 ? std::nullopt : FindEmptyHour(_fishSupplyTime, _fishSupplyTime + elapsed / HOUR * HOUR);
}

std::optional<UnixTime> UserAreaData::FindEmptyHour(UnixTime first, UnixTime last) const {
    // With plankton the supply can touch 0 and rise again, so a plain bisection could miss the first time. But nowhere
    // in the span is it below what the last loss and the first bonus give.
    if (MAX_FISH_SUPPLY - CalcLoss(last) + CalcPlanktonBonus(first) > 0)
        return std::nullopt;
    // For a single hour the bound above is the exact supply, so this hour is empty.
    if (first == last)
        return first;
    // Five hours split into 0 to 2 and 3 to 5. No hour is in both halves and each is shorter than
    // the whole, so the recursion ends.
    const UnixTime middle = first + (last - first) / HOUR / 2 * HOUR;
    const std::optional<UnixTime> early = FindEmptyHour(first, middle);
    // The earlier half takes precedence, which makes the result the first empty hour.
    return early ? early : FindEmptyHour(middle + HOUR, last);
}

void UserAreaData::KeepPlanktonWithinPeriod(UnixTime currentUnixTime) {
    _planktonFinishTime =
        DateUtility::EndOfWait(_planktonFinishTime, RemoteConfig::PLANKTON_INTERVAL_SEC(), currentUnixTime);
}

int UserAreaData::CalcRemainPlanktonSupply(UnixTime currentUnixTime) const {
    return std::max(ClampToInt32(SaturatingSubtract(_planktonFinishTime, currentUnixTime)), 0);
}

std::shared_ptr<UserSharkData> UserAreaData::AddShark(const SharkTable& master, UnixTime currentUnixTime,
                                                      std::string sharkName) {
    return _sharks.emplace_back(
        std::make_shared<UserSharkData>(master.SharkType(), currentUnixTime, std::move(sharkName)));
}

std::shared_ptr<UserSharkData> UserAreaData::GetNextShark(const std::shared_ptr<UserSharkData>& current) const {
    auto place = std::ranges::find(_sharks, current);
    if (place == _sharks.end())
        return current;
    // The list holds at least the shark just found, so there is a front to wrap round to.
    return ++place == _sharks.end() ? _sharks.front() : *place;
}

void UserAreaData::RemoveSharks(int removeCount) {
    // Zero or negative when at least as many are to go as there are, and then none survives. With
    // 5 sharks and 2 to remove, the first 3 of the shuffled order stay.
    const std::int64_t keepCount = std::ssize(_sharks) - removeCount;
    SharkList survivors;
    for (const auto& shark : LinqUtility::Shuffle(_sharks))
        if (std::ssize(survivors) < keepCount)
            survivors.push_back(shark);
    _sharks = std::move(survivors);
}

} // namespace Vantor
