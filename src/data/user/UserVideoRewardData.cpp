/*
 * Times the wait between reward videos and draws the points that one video pays.
 */
#include "data/user/UserVideoRewardData.h"

#include "engine/core/Numeric.h"
#include "framework/core/Lottery.h"
#include "platform/Constants.h"

namespace Vantor {

using namespace Constants::GameParams::VideoReward;

void UserVideoRewardData::Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                                    Engine::JsonKeys keys) const {
    WriteJsonRecord(writer, resolver, keys, _lastPlayedAt);
}

UnixTime UserVideoRewardData::NextPlayableTime() const {
    // Saturates because a save can hold a time near the largest number, where a plain sum would
    // overflow.
    return Engine::SaturatingAdd(_lastPlayedAt, INTERVAL);
}

int UserVideoRewardData::DrawReward(bool& withBonus) {
    // The same draw sets the flag and picks the amount, so the two agree.
    withBonus = LotteryUtil::Draw(BONUS_PERCENTAGE);
    return withBonus ? REWARD_POINT_BONUS : REWARD_POINT_DEFAULT;
}

} // namespace Vantor
