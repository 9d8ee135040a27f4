#include "home/HomeTest.h"

#include "platform/TimeProvider.h"
#include "play/Gestures.h"
#include "play/Screens.h"

namespace Vantor {
namespace {

using namespace testing;

class PointReward : public Tests::HomeTest {
protected:
    PointReward() : HomeTest(R"({"points": 2500, "pointRewardAt": "-5h"})") { Run("until PointRewardDialog"); }
};

TEST_F(PointReward, TakesNoBackKeyAndPaysOnceWithTheTimeStamped) {
    Run("expect 62 pt\nexpect Watch a video to get 186 pt\nback\nwait 0.5\nuntil PointRewardDialog");
    const Engine::Vec2 ok = Play::FindTouchPoint("okButton", 0);
    Play::Touch(player, ok);
    Play::Touch(player, ok);
    Run("until RewardDialog_Point\nexpect 62 pt");
    UserData saved = OnDisk();
    EXPECT_EQ(saved.Currency().Point().Value(), 2562);
    EXPECT_FALSE(saved.PlayData().CanReceivePoint(TimeProvider::UnixTimeNow() + 3000));
    Run("tap closeButton\nuntil Home\nwait 1\nexpect 2562");
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 2562);
}

TEST_F(PointReward, PaysThreeTimesAsMuchForAVideoWatchedToItsEndAndNothingForOneLeftEarly) {
    Run("wait 2\ntap adButton\nleave-ad\nuntil PointRewardDialog");
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 2500);
    EXPECT_TRUE(UserData::Instance().PlayData().CanReceivePoint(TimeProvider::UnixTimeNow()));

    Run("tap adButton\nwatch-ad\nuntil RewardDialog_Point\nexpect 186 pt");
    EXPECT_EQ(OnDisk().Currency().Point().Value(), 2686);
    Run("tap closeButton\nuntil Home");
}

class VideoReward : public Tests::HomeTest {
protected:
    VideoReward() : HomeTest(R"({"points": 1000, "videoAt": "-3h"})") { Run("until Home\nwait 2"); }
};

TEST_F(VideoReward, SavesTheWaitForTheNextVideoTogetherWithThePoints) {
    Run("tap videoRewardButton\nuntil VideoRewardDialog\ntap playButton\nwatch-ad\nuntil RewardDialog_Point");
    UserData saved = OnDisk();
    const int paid = saved.Currency().Point().Value() - 1000;
    EXPECT_THAT(paid, AnyOf(300, 500));
    EXPECT_EQ(saved.VideoRewardData().NextPlayableTime(), TimeProvider::UnixTimeNow() + 10'800);

    Run("tap closeButton\nuntil Home\nwait 1\nexpect 02h59m");
    Run("tap videoRewardButton\nwait 0.5");
    EXPECT_EQ(Run("screens"), "") << "the button waits";
    Run("clock 10800\nwait 0.5\nexpect Free pt\ntap videoRewardButton\nuntil VideoRewardDialog");
}

TEST_F(VideoReward, LeftEarlyPaysNothingAndClosesWithTheBackKey) {
    Run("tap videoRewardButton\nuntil VideoRewardDialog\ntap playButton\nleave-ad\nuntil VideoRewardDialog");
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 1000);
    EXPECT_LE(UserData::Instance().VideoRewardData().NextPlayableTime(), TimeProvider::UnixTimeNow());
    Run("back\nuntil Home\nexpect Free pt");
}

} // namespace
} // namespace Vantor
