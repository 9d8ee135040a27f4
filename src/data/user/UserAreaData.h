#pragma once

#include "data/user/UserSharkData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vantor {

class SharkTable;

/// One tank's food and sharks. Nothing ticks: the supply is derived from two saved times.
class UserAreaData {
public:
    static constexpr int MAX_FISH_SUPPLY = 100;

    /// Shared, so that a view can go on holding a shark that has been removed.
    using SharkList = std::vector<std::shared_ptr<UserSharkData>>;

    UserAreaData() = default;
    UserAreaData(UnixTime fishSupplyTime, UnixTime planktonFinishTime, SharkList sharks);

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const;

    /// When the supply was, or would have been, full.
    UnixTime FishSupplyBaseTime() const { return _fishSupplyTime; }
    /// Fish left, in percent (0 to 100).
    int CalcCurrentFishSupply(UnixTime currentUnixTime) const;
    /// Raises the supply, not counting what plankton has saved, by `recoverSize` points.
    void RecoverFishSupply(int recoverSize, UnixTime currentUnixTime);
    /// Seconds until the supply is down to `targetProgress`, were there no more plankton.
    int CalcFishSupplyNotificationDelay(UnixTime currentUnixTime, int targetProgress) const;
    /// The first whole hour from the base time at which the supply is 0; none when that is yet to come.
    std::optional<UnixTime> FindStarvationTime(UnixTime currentUnixTime) const;

    /// 0 for none.
    UnixTime PlankFinishTime() const { return _planktonFinishTime; }
    /// Whether plankton plays a role in the supply, which it still does after its period has ended.
    bool HasPlankton() const { return 0 < _fishSupplyTime && _fishSupplyTime < _planktonFinishTime; }
    void SetPlankton(UnixTime finishTime) { _planktonFinishTime = finishTime; }
    /// A plankton period that the clock, since set back, has yet to reach begins at `currentUnixTime` instead: it ends
    /// no later than a period from then.
    void KeepPlanktonWithinPeriod(UnixTime currentUnixTime);
    /// Seconds.
    int CalcRemainPlanktonSupply(UnixTime currentUnixTime) const;

    const SharkList& Sharks() const { return _sharks; }
    /// Whether there is room is for the caller to check.
    std::shared_ptr<UserSharkData> AddShark(const SharkTable& master, UnixTime currentUnixTime, std::string sharkName);
    /// The first follows the last. Gives `current` when that very object is not in the list.
    std::shared_ptr<UserSharkData> GetNextShark(const std::shared_ptr<UserSharkData>& current) const;
    /// Chooses them at random, and leaves the others in a new order.
    void RemoveSharks(int removeCount);
    void RemoveAllSharks() { _sharks.clear(); }

private:
    // Points of supply lost since the base time, and saved by plankton. Neither ever falls as time goes on.
    std::int64_t CalcLoss(UnixTime time) const;
    std::int64_t CalcPlanktonBonus(UnixTime time) const;

    /// `first` and `last` lie a whole number of hours apart.
    std::optional<UnixTime> FindEmptyHour(UnixTime first, UnixTime last) const;

    UnixTime _fishSupplyTime = 0;
    UnixTime _planktonFinishTime = 0;
    SharkList _sharks;
};

} // namespace Vantor
