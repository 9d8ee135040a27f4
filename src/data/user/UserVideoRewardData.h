#pragma once

#include "engine/io/json/JsonFormatter.h"
#include "framework/core/DateTime.h"

#include <algorithm>

namespace Vantor {

class UserVideoRewardData {
public:
    UserVideoRewardData() = default;
    explicit UserVideoRewardData(UnixTime lastPlayedAt) : _lastPlayedAt(lastPlayedAt) {}

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const;

    UnixTime NextPlayableTime() const;
    void UpdatePlayedTime(UnixTime currentUnixTime) { _lastPlayedAt = currentUnixTime; }
    /// A video played after `currentUnixTime`, by a clock since set back, counts as played then: the wait for the next
    /// is no longer than its interval.
    void KeepWaitWithinInterval(UnixTime currentUnixTime) { _lastPlayedAt = std::min(_lastPlayedAt, currentUnixTime); }

    /// The points for one video.
    static int DrawReward(bool& withBonus);

private:
    /// 0 for never.
    UnixTime _lastPlayedAt = 0;
};

} // namespace Vantor
