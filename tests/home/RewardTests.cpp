/*
 * Plays through the two point rewards of the home screen, the timed one and the one for a video,
 * and compares the points and waiting times in memory with those on disk. Each fixture starts the
 * game from a prepared save whose times make its reward due. The scripts then tap, watch or leave
 * the ad, and the tests check that points and wait change together or not at all.
 */
#include "home/HomeTest.h"

#include "ads/AdId.h"
#include "desktop/services/HouseAdNetwork.h"
#include "home/rewards/VideoRewardDialog.h"
#include "platform/TimeProvider.h"
#include "play/Gestures.h"
#include "play/Screens.h"
#include "support/FileFaults.h"

namespace Vantor {
namespace {

using namespace testing;

class PointReward : public Tests::HomeTest {
protected:
    // Points can be collected an hour after the last time, so five hours bring the dialog up
    // without a tap.
    PointReward() : HomeTest(R"({"points": 2500, "pointRewardAt": "-5h"})") { Run("until PointRewardDialog"); }
};

TEST_F(PointReward, TakesNoBackKeyAndPaysOnceWithTheTimeStamped) {
    Run("expect 62 pt\nexpect Watch a video to get 186 pt\nback\nwait 0.5\nuntil PointRewardDialog");
    // The spot is looked up once, before the first touch, so that the second lands in the same
    // place even if the dialog is already on its way out. Paid once, 2500 + 62 makes 2562.
    const Engine::Vec2 ok = Play::FindTouchPoint("okButton", 0);
    Play::Touch(player, ok);
    Play::Touch(player, ok);
    Run("until RewardDialog_Point\nexpect 62 pt");
    UserData saved = OnDisk();
    EXPECT_EQ(saved.Currency().Point().Value(), 2562);
    // Still inside the hour's wait, which shows that the time was saved along with the points.
    EXPECT_FALSE(saved.PlayData().CanReceivePoint(TimeProvider::UnixTimeNow() + 3000));
    Run("tap closeButton\nuntil Home\nwait 1\nexpect 2562");
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 2562);
}

TEST_F(PointReward, PaysThreeTimesAsMuchForAVideoWatchedToItsEndAndNothingForOneLeftEarly) {
    Run("wait 2\ntap adButton\nleave-ad\nuntil PointRewardDialog");
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 2500);
    // An ad left early must not use up the claim: the same dialog pays after the next one.
    EXPECT_TRUE(UserData::Instance().PlayData().CanReceivePoint(TimeProvider::UnixTimeNow()));

    // Three times 62 is 186, and 2500 + 186 makes 2686.
    Run("tap adButton\nwatch-ad\nuntil RewardDialog_Point\nexpect 186 pt");
    EXPECT_EQ(OnDisk().Currency().Point().Value(), 2686);
    Run("tap closeButton\nuntil Home");
}

class VideoReward : public Tests::HomeTest {
protected:
    // Three hours is the whole wait between videos, so the button is ready as the test starts.
    VideoReward() : HomeTest(R"({"points": 1000, "videoAt": "-3h"})") { Run("until Home\nwait 2"); }
};

TEST_F(VideoReward, SavesTheWaitForTheNextVideoTogetherWithThePoints) {
    Run("tap videoRewardButton\nuntil VideoRewardDialog\ntap playButton\nwatch-ad\nuntil RewardDialog_Point");
    UserData saved = OnDisk();
    const int paid = saved.Currency().Point().Value() - 1000;
    // The prize is one of two amounts, so the test works out which one was paid from the saved
    // total.
    EXPECT_THAT(paid, AnyOf(300, 500));
    EXPECT_EQ(saved.VideoRewardData().NextPlayableTime(), TimeProvider::UnixTimeNow() + 10'800);

    // A second or more of the 10,800 has passed by now, so the countdown has dropped below three
    // hours.
    Run("tap closeButton\nuntil Home\nwait 1\nexpect 02h59m");
    Run("tap videoRewardButton\nwait 0.5");
    EXPECT_EQ(Run("screens"), "") << "the button waits";
    Run("clock 10800\nwait 0.5\nexpect Free pt\ntap videoRewardButton\nuntil VideoRewardDialog");
}

TEST_F(VideoReward, ADiskThatTakesOneSaveAndNoMoreHoldsTheWaitOnlyWithThePoints) {
    int callsOfASave = 0;
    {
        // With no fault set, this counts the file calls that one full save makes. The block ends
        // it before the next injector is made.
        const Tests::FileFaults counting({});
        UserData::Instance().Save(true);
        callsOfASave = static_cast<int>(counting.Calls().size());
    }
    Run("tap videoRewardButton\nuntil VideoRewardDialog\ntap playButton");
    // Set up after the taps, so that file calls of theirs are not counted. The calls of one save
    // go through and each later one fails with a full disk. Were the wait and the points saved one
    // after the other, the disk would hold the first without the second.
    const Tests::FileFaults fullAfterOneSave({.call = callsOfASave, .errorNumber = ENOSPC, .lasts = true});
    Run("watch-ad\nuntil RewardDialog_Point");
    UserData saved = OnDisk();
    EXPECT_EQ(saved.VideoRewardData().NextPlayableTime(), TimeProvider::UnixTimeNow() + 10'800);
    EXPECT_EQ(saved.Currency().Point().Value(), UserData::Instance().Currency().Point().Value());
}

TEST_F(VideoReward, LeftEarlyPaysNothingAndClosesWithTheBackKey) {
    Run("tap videoRewardButton\nuntil VideoRewardDialog\ntap playButton\nleave-ad\nuntil VideoRewardDialog");
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 1000);
    EXPECT_LE(UserData::Instance().VideoRewardData().NextPlayableTime(), TimeProvider::UnixTimeNow());
    Run("back\nuntil Home\nexpect Free pt");
}

TEST_F(VideoReward, AWindowClosedWhileItsVideoLoadsLeavesTheVideoForTheNextRequest) {
    auto& network = dynamic_cast<Desktop::HouseAdNetwork&>(Engine::AdNetwork::Current());
    const auto now = [] { return Engine::Time::Now(Engine::TimeMode::Unscaled); };
    // The network takes a second to load a video: asked for one now, it has it while the window below is closing.
    network.LoadRewardedAd(AdId::VideoReward::ID());
    // Computed from the network's own default load time, so the steps below follow it if it
    // changes.
    const double loadedAt = now() + Desktop::HouseAdNetwork::Options{}.loadSeconds;
    Run("tap videoRewardButton\nuntil VideoRewardDialog");
    // Stops 0.4 seconds short, so that the window is asked for the video and closed just before
    // the video arrives.
    while (now() < loadedAt - 0.4)
        player.Step();
    Run("tap playButton\nback");
    while (now() < loadedAt)
        player.Step();
    // Guards the premise: if the window had already gone, the checks below would not cover a video
    // that arrives during closing.
    ASSERT_EQ(Engine::Stage::SceneRoot().FindAll<VideoRewardPresenter>().size(), 1u) << "still closing";
    Run("wait 1");
    EXPECT_EQ(network.FullScreenFace(), nullptr) << "nobody is left to pay for it";
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 1000);
    EXPECT_LE(UserData::Instance().VideoRewardData().NextPlayableTime(), TimeProvider::UnixTimeNow());

    // The video loaded earlier is still held by the network, so the tap shows it without another
    // second of loading.
    Run("until Home\ntap videoRewardButton\nuntil VideoRewardDialog\ntap playButton");
    EXPECT_NE(network.FullScreenFace(), nullptr) << "shown at once";
    Run("watch-ad\nuntil RewardDialog_Point");
    EXPECT_THAT(UserData::Instance().Currency().Point().Value(), AnyOf(1300, 1500));
}

} // namespace
} // namespace Vantor
