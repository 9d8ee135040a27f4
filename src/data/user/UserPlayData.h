#pragma once

#include "engine/io/json/JsonFormatter.h"
#include "framework/core/DateTime.h"

namespace Vantor {

/// Who the player is, when they came, and when they last collected the point reward.
class UserPlayData {
public:
    UserPlayData() = default;
    UserPlayData(UnixTime playStartTime, int playDays, UnixTime lastLoginTime, UnixTime receivedPointTime,
                 int appReviewRequested, UnixTime tovelEscapeCheckTime, int reviewFlag1, std::string userId);

    /// Of a player who starts now, with a new id. Logging in on the same day counts no play day.
    static UserPlayData StartingAt(UnixTime currentUnixTime);

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const;

    const std::string& UserId() const { return _userId; }
    /// A random GUID in lower case.
    void GenerateUserId();
    /// Gives whether there was no id.
    bool GenerateUserIdIfNeeded();

    void UpdatePlayStartTime(UnixTime currentUnixTime) { _playStartTime = currentUnixTime; }
    int PlayDays() const { return _playDays; }
    UnixTime LastLoginTime() const { return _lastLoginTime; }
    std::int64_t CalcElapsedSecSinceLastLogin(UnixTime currentUnixTime) const;
    /// A login on a later local date counts one play day, however many `elapsedDays` there are.
    void UpdateLoginTime(UnixTime currentUnixTime, std::int64_t& elapsedSecFromLastLogin, int& elapsedDays);

    /// The points built up since the last collection: none in the first hour, and at most a day's worth.
    int CalcReceivePoint(UnixTime currentUnixTime) const;
    bool CanReceivePoint(UnixTime currentUnixTime) const { return CalcReceivePoint(currentUnixTime) > 0; }
    void UpdateReceivePointTime(UnixTime currentUnixTime) { _receivedPointTime = currentUnixTime; }

    bool AppReviewRequested() const { return _appReviewRequested != 0; }
    void FinishRequestAppReview() { _appReviewRequested = 1; }
    bool ReviewFlag1() const { return _reviewFlag1 != 0; }
    void SetReviewFlag1(bool value) { _reviewFlag1 = value; }

private:
    UnixTime _playStartTime = 0;
    int _playDays = 0;
    UnixTime _lastLoginTime = 0;
    /// 0 for never.
    UnixTime _receivedPointTime = 0;
    int _appReviewRequested = 0;
    /// Only carried from save to save.
    UnixTime _tovelEscapeCheckTime = 0;
    int _reviewFlag1 = 0;
    std::string _userId;
};

} // namespace Vantor
