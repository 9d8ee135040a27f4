/*
 * Keeps the player's id, login times and reward time, and derives the play days and the points to
 * collect. The current time comes in from the caller, so nothing here reads a clock.
 * `UpdateLoginTime` measures against the previous login and then replaces it, while
 * `CalcReceivePoint` changes nothing: the points go on building up until `UpdateReceivePointTime`
 * is called.
 */
#include "data/user/UserPlayData.h"

#include "data/RemoteConfig.h"
#include "engine/core/Numeric.h"
#include "engine/io/Cipher.h"
#include "framework/core/DateUtility.h"
#include "platform/Constants.h"

#include <fmt/format.h>

namespace Vantor {

UserPlayData::UserPlayData(UnixTime playStartTime, int playDays, UnixTime lastLoginTime, UnixTime receivedPointTime,
                           int appReviewRequested, UnixTime tovelEscapeCheckTime, int reviewFlag1, std::string userId)
    : _playStartTime(playStartTime), _playDays(playDays), _lastLoginTime(lastLoginTime),
      _receivedPointTime(receivedPointTime), _appReviewRequested(appReviewRequested),
      _tovelEscapeCheckTime(tovelEscapeCheckTime), _reviewFlag1(reviewFlag1), _userId(std::move(userId)) {}

UserPlayData UserPlayData::StartingAt(UnixTime currentUnixTime) {
    UserPlayData playData;
    playData._playStartTime = currentUnixTime;
    playData._lastLoginTime = currentUnixTime;
    playData.GenerateUserId();
    return playData;
}

void UserPlayData::Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                             Engine::JsonKeys keys) const {
    WriteJsonRecord(writer, resolver, keys, _playStartTime, _playDays, _lastLoginTime, _receivedPointTime,
                    _appReviewRequested, _tovelEscapeCheckTime, _reviewFlag1, _userId);
}

void UserPlayData::GenerateUserId() {
    Engine::Cipher::Block bytes = Engine::Cipher::RandomBlock();
    // For example, 0xB7 in byte 6 becomes 0x47, and 0xFF in byte 8 becomes 0xBF.
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // The version and the variant of a random GUID.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    _userId = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Each position counts the hyphens already put in before it, so the order must stay ascending.
    // The first groups come out as 8, 4, 4 and 4 digits.
    for (const int position : {8, 13, 18, 23})
        _userId.insert(position, 1, '-');
}

bool UserPlayData::GenerateUserIdIfNeeded() {
    if (!_userId.empty())
        return false;
    GenerateUserId();
    return true;
}

std::int64_t UserPlayData::CalcElapsedSecSinceLastLogin(UnixTime currentUnixTime) const {
    return Engine::SaturatingSubtract(currentUnixTime, _lastLoginTime);
}

void UserPlayData::UpdateLoginTime(UnixTime currentUnixTime, std::int64_t& elapsedSecFromLastLogin, int& elapsedDays) {
    // Both results need the old `_lastLoginTime`, so it is replaced last.
    elapsedSecFromLastLogin = CalcElapsedSecSinceLastLogin(currentUnixTime);
    elapsedDays = DateUtility::ElapsedDays(currentUnixTime, _lastLoginTime);
    // Zero or fewer days add nothing, though the login time still moves. The sum is made in 64
    // bits, so the largest int plus 1 cannot overflow before the clamp.
    if (elapsedDays > 0)
        _playDays = Engine::ClampToInt32(std::int64_t{_playDays} + 1);
    _lastLoginTime = currentUnixTime;
}

int UserPlayData::CalcReceivePoint(UnixTime currentUnixTime) const {
    using namespace Constants::GameParams::DailyBonus;
    // For a player who never collected, this is the whole Unix time, which `MAX_STORED` then cuts
    // down.
    const std::int64_t elapsed = Engine::SaturatingSubtract(currentUnixTime, _receivedPointTime);
    if (elapsed < RECEIVABLE_MIN_SEC)
        return 0;
    const auto stored = static_cast<float>(std::min(elapsed, MAX_STORED));
    // The fraction is dropped: at a rate of 0.5, 5430 seconds give 45.25 and so 45 points.
    return Engine::Truncate(RemoteConfig::DAILY_BONUS_RATE_PER_MINUTES() * stored / 60);
}

} // namespace Vantor
