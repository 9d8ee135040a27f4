/*
 * Plays the desktop's own ads inside the running game, from the manager's request to what reaches
 * the screen, the keys and the sound. A script acts as the player, and its result lists the open
 * screens or visible texts. The tests depend on elapsed time: ads need a moment to load, and a
 * full-screen ad ignores the back key until it may close. While such an ad shows, the game below
 * must get neither touches nor keys, and its music must be silent.
 */
#include "ads/AdManager.h"
#include "content/Game.h"
#include "content/kit/Controls.h"
#include "content/kit/Sheet.h"
#include "data/user/UserData.h"
#include "desktop/services/HouseAdNetwork.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "play/PreparedSave.h"
#include "support/GameTest.h"
#include "support/Microphone.h"
#include "support/ScreenTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Keeps its notes in itself, so they can be read only while the component lives.
class Watcher final : public Engine::Component, public VideoAd::IVideoAdHandler {
public:
    void OnAdFailed(VideoAd::FailReason) override { heard.push_back("failed"); }
    void OnAdSucceeded(bool playCompletely) override { heard.push_back(playCompletely ? "watched" : "left early"); }
    void OnAdOpened() override { heard.push_back("opened"); }

    std::vector<std::string> heard;
};

/// The desktop's own ads in the real game.
class HouseAds : public Tests::ScreenTest {
protected:
    HouseAds() { Run("wait 2"); } // For the network to start and the first ads to load.

    static Desktop::HouseAdNetwork& Network() {
        // A cast to a reference throws when another network is current, so a wrong setup fails
        // here at once.
        return dynamic_cast<Desktop::HouseAdNetwork&>(Engine::AdNetwork::Current());
    }
    static AdManager& Ads() { return *AdManager::Instance(); }
    static Watcher& NewWatcher() { return Engine::Stage::SceneRoot().AddChild("watcher").Add<Watcher>(); }
};

TEST_F(HouseAds, AnInterstitialTakesTheBackKeyAndClosesAfterTwoSeconds) {
    Ads().ShowInterstitial();
    Run("wait 0.1");
    ASSERT_TRUE(Network().FullScreenFace());
    // Too early to close the ad, the key is still used up by it; had it reached Home, the box that
    // asks before leaving would be listed.
    EXPECT_EQ(Run("back\nwait 0.5\nscreens"), "") << "the back key did not reach Home";
    EXPECT_TRUE(Network().FullScreenFace()) << "and it could not close the ad yet";
    // About 0.6 seconds have passed, so the 1.4 left are shown rounded up as 2 s. Another 1.5
    // bring the ad past its two seconds.
    Run("expect 2 s\nwait 1.5");
    EXPECT_EQ(Run("back\nwait 0.5\nscreens"), "");
    EXPECT_FALSE(Network().FullScreenFace()) << "now it closed the ad";
    EXPECT_EQ(Run("back\nuntil MessageBoxOkCancel\nscreens"), "MessageBoxOkCancel\n") << "and goes to the game again";
}

TEST_F(HouseAds, AFullScreenAdTakesTheTouchesMeantForTheScreenBelow) {
    Run("tell Below\nuntil MessageBoxOk");
    Ads().ShowInterstitial();
    Run("wait 0.1");
    const Engine::Vec2 ok =
        Engine::Stage::Root().FindByName("okButton")->Get<Engine::RectTransform>().ScreenBounds().Center();
    EXPECT_THROW(Run("tap okButton"), std::runtime_error) << "the driver sees that the ad would get it";
    // The driver refuses to tap a covered button, so a raw touch at the same point tests that the
    // ad itself holds it back.
    Run(fmt::format("touch {} {}\nwait 0.5", ok.x, ok.y));
    EXPECT_EQ(Run("screens"), "MessageBoxOk\n");
    Run("watch-ad\nwait 1\ntap okButton\nwait 0.5"); // After the click guard's pause that the close began.
    EXPECT_EQ(Run("screens"), "") << "the box takes touches again";
}

TEST_F(HouseAds, AFullScreenAdTakesTheKeysMeantForTheFieldBelow) {
    Engine::TextField* field = nullptr;
    OpenSheet([&](const Sheet& sheet) { field = &AddTextField(sheet.Body(), "field"); });
    Run("tap field\ntype Bo");
    Ads().ShowInterstitial();
    // Each frame the player types on: what the ad's first frame on screen takes must not reach the field either.
    for (int frame = 0; frame < 30; ++frame) {
        // Keys are sent only while the ad is up, so any x in the field would have leaked through.
        // Thirty waits of 0.016 take about half a second, well before the ad could close.
        if (Network().FullScreenFace())
            Engine::Input::SendKeystroke({.text = "x"});
        Run("wait 0.016");
    }
    Run("watch-ad\nwait 0.5");
    EXPECT_EQ(field->Value(), "Bo");
}

TEST_F(HouseAds, AVideoPaysWhenWatchedToItsEndAndNotWhenLeftEarly) {
    auto& watcher = NewWatcher();
    ASSERT_TRUE(Ads().ShowVideo(watcher));
    // The back key closes the video about 1.2 seconds into its five, which counts as left early.
    Run("wait 0.2\nexpect 5 s\nwait 1\nback\nwait 0.2");
    EXPECT_THAT(watcher.heard, ElementsAre("opened", "left early"));

    Run("wait 2"); // The next video loads.
    // Leaves only the second video's notes for the last check.
    watcher.heard.clear();
    ASSERT_TRUE(Ads().ShowVideo(watcher));
    Run("watch-ad");
    EXPECT_THAT(watcher.heard, ElementsAre("opened", "watched"));
}

TEST_F(HouseAds, TheBannerShowsAFactAndLeavesTheScreenWhenHidden) {
    EXPECT_NE(Run("texts").find("Ad\n"), std::string::npos);
    Ads().HideBanner();
    Run("wait 0.1");
    // The tag's text is gone from the whole screen, so the match before came from the banner and
    // nothing else on Home.
    EXPECT_EQ(Run("texts").find("Ad\n"), std::string::npos);
}

class HouseAdsInJapanese : public Tests::ScreenTest {
protected:
    HouseAdsInJapanese() : ScreenTest({.locale = "ja"}) { Run("wait 2"); }
};

TEST_F(HouseAdsInJapanese, TheCardIsAsHighAsItsFactOfTheMomentNeeds) {
    // Each ad shows the next fact, and they differ in length.
    for (int fact = 0; fact < 3; ++fact) {
        AdManager::Instance()->ShowInterstitial();
        Run("wait 0.5");
        Engine::AdFace* ad = dynamic_cast<Desktop::HouseAdNetwork&>(Engine::AdNetwork::Current()).FullScreenFace();
        ASSERT_TRUE(ad);
        const auto bounds = [ad](std::string_view name) {
            return ad->Object().FindByName(name)->Get<Engine::RectTransform>().ScreenBounds();
        };
        // Here y grows upwards: the sponsor line is measured from the card's lower edge and the
        // tag from its upper one. With a card of fixed height, a longer or shorter fact would
        // change these gaps.
        const Engine::Rect card = bounds("adCard");
        // The column's padding, 64 units of the 1080-wide reference: 32 pixels here.
        EXPECT_NEAR(bounds("sponsor").min.y - card.min.y, 32, 2) << "fact " << fact;
        EXPECT_NEAR(card.max.y - bounds("adTag").max.y, 32, 2) << "fact " << fact;
        Run("watch-ad\nwait 1");
    }
}

class AdMusic : public Tests::GameTest {
protected:
    AdMusic() {
        // Written before the game starts, so that it opens on Home with the tutorial done.
        Play::WritePreparedSave(Tests::AFTER_TUTORIAL, START_TIME);
        StartGame();
        Wait(3); // Home, its music, and the first loaded ads.
    }

    // Recording lets half a second of game time pass, which counts towards the ad's two seconds.
    float Loudness() { return Tests::Peak(microphone.Record(0.5)); }

    Tests::Microphone microphone;
};

TEST_F(AdMusic, PausesWhileAFullScreenAdShowsAndResumesWhenItCloses) {
    EXPECT_GT(Loudness(), 0.01f) << "the music plays on Home";
    AdManager::Instance()->ShowInterstitial();
    Step(2);
    // The loudest sample is exactly 0, so the music is cut, not just lowered.
    EXPECT_EQ(Loudness(), 0) << "while the ad shows";
    // With the half second recorded above, the ad has been up for about 2.5 seconds and accepts
    // the back key.
    Wait(2);
    Engine::Input::SendBack();
    Step(3);
    EXPECT_GT(Loudness(), 0.01f) << "after it has closed";
}

} // namespace
} // namespace Vantor
