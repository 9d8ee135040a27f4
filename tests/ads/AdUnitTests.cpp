/*
 * Runs the ad manager and its three units against a scripted network that notes each request as a
 * line with its time. A test plays the network's part by raising its events by hand, then compares
 * what the manager asked for and what the waiting requesters heard. Taking the notes also empties
 * them, so a check covers only what happened since the last one, and a forgotten take shows up in
 * the next comparison. Tests that need running ads begin with Start, because the units load
 * nothing until the network has reported itself initialized.
 */
#include "ads/AdManager.h"
#include "ads/ScriptedNetwork.h"
#include "data/user/UserData.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/services/AdNetwork.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <deque>

namespace Vantor {
namespace {

using Engine::AdNetwork;
using testing::ElementsAre;
using testing::IsEmpty;
using Tests::ScriptedNetwork;

/// A screen that waits for a video, and notes what it hears.
/// A screen that waits for a video, and notes what it hears where the test can read it after the screen has gone.
class Requester final : public Engine::Component, public VideoAd::IVideoAdHandler {
public:
    explicit Requester(std::vector<std::string>& journal) : heard(journal) {}

    void OnAdFailed(VideoAd::FailReason reason) override {
        // Each reason other than Load is noted as a failure to show.
        heard.push_back(reason == VideoAd::FailReason::Load ? "failed to load" : "failed to show");
    }
    void OnAdSucceeded(bool playCompletely) override { heard.push_back(playCompletely ? "watched" : "left early"); }
    void OnAdOpened() override { heard.push_back("opened"); }

    std::vector<std::string>& heard;
};

// The member initializers run before the constructor's body, so the scripted network already
// exists when the manager is added and starts it in the first step.
class AdUnits : public Tests::GameTest {
protected:
    AdUnits() {
        Engine::Object& object = NewObject("AdManager");
        manager = &object.Add<AdManager>(AdManager::Wiring{.banner = object.Add<BannerAd>(),
                                                           .interstitial = object.Add<InterstitialAd>(),
                                                           .video = object.Add<VideoAd>()});
        Step();
    }

    /// The network's first answer, and what the manager asks of it then.
    void Start() {
        network.OnInitialized.Raise();
        // Drops the start request and the first loads, so that a test sees only what it causes
        // itself.
        network.Take();
    }

    Requester& NewRequester() { return NewObject("requester").Add<Requester>(journals.emplace_back()); }

    /// Seconds of real time since the test started, as the network notes them.
    double Now() const { return Engine::Time::Now(Engine::TimeMode::Unscaled); }

    // A deque, because requesters keep references to their journals: growing at the end leaves its
    // elements in place, where a vector would move them and leave those references dangling.
    std::deque<std::vector<std::string>> journals;
    ScriptedNetwork network;
    AdManager* manager = nullptr;
    // Both references are taken from the network, so they must stay declared after it.
    const AdNetwork::FullScreenEvents& video = network.RewardedEvents();
    const AdNetwork::FullScreenEvents& interstitial = network.InterstitialEvents();
};

TEST_F(AdUnits, StartTheNetworkThenLoadBothAndShowTheBanner) {
    EXPECT_THAT(network.Take(), ElementsAre("0.02 start"));
    EXPECT_FALSE(manager->IsInitialized());
    Requester& early = NewRequester();
    // Before the network has started, a refusal is told by the return value alone; the requester
    // hears nothing, now or later.
    EXPECT_FALSE(manager->ShowVideo(early));
    manager->ShowInterstitial();
    Wait(0.1);
    EXPECT_THAT(early.heard, IsEmpty());
    EXPECT_THAT(network.Take(), IsEmpty());

    network.OnInitialized.Raise();
    EXPECT_TRUE(manager->IsInitialized());
    // The first step ended at 0.02 and the wait added 0.1, so everything here is asked in the same
    // moment as the event, in this order.
    EXPECT_THAT(network.Take(),
                ElementsAre("0.12 load video", "0.12 load interstitial", "0.12 load interstitial", "0.12 show banner"));
    EXPECT_TRUE(manager->Banner().IsActive());
}

TEST_F(AdUnits, AVideoThatNeverLoadsIsTriedAfter2_4_8And16SecondsAndThenGivenUp) {
    Start();
    Requester& requester = NewRequester();
    ASSERT_TRUE(manager->ShowVideo(requester));
    // The load that ShowVideo asked for is still in the notes, so the first round expects it;
    // later rounds expect silence until the retry.
    std::vector<std::string> expected = {"0.02 load video"};
    double failedAt = Now();
    for (const int delay : {2, 4, 8, 16}) {
        video.OnLoadFailed.Raise("video");
        // Looks just before and just after the delay: for 2 seconds, nothing new at 1.95 and
        // exactly one load by 2.05.
        Wait(delay - 0.05);
        EXPECT_THAT(network.Take(), testing::ElementsAreArray(expected)) << "before the retry after " << delay;
        Wait(0.1);
        const std::vector<std::string> retry = network.Take();
        ASSERT_EQ(retry.size(), 1u);
        // The number parser reads the leading time of the note and stops at the space.
        EXPECT_NEAR(std::stod(retry[0]) - failedAt, delay, 0.05);
        EXPECT_THAT(retry[0], testing::EndsWith("load video"));
        failedAt = Now();
        expected.clear();
        EXPECT_THAT(requester.heard, IsEmpty());
    }
    // The fifth failure in a row ends the request, and only now does the requester hear of it. The
    // 70 seconds that follow are longer than the 32, or even 64, that further doubling would give.
    video.OnLoadFailed.Raise("video");
    EXPECT_THAT(requester.heard, ElementsAre("failed to load"));
    Wait(70);
    EXPECT_THAT(network.Take(), IsEmpty()) << "no retry after giving up";

    // No video shows by itself after that, not even when one loads late.
    video.OnLoaded.Raise("video");
    EXPECT_THAT(network.Take(), IsEmpty());
    EXPECT_THAT(requester.heard, ElementsAre("failed to load"));
}

TEST_F(AdUnits, AVideoPaysOnlyWhenItWasWatchedToItsEnd) {
    Start();
    for (const bool toTheEnd : {true, false}) {
        Requester& requester = NewRequester();
        // With a video ready, ShowVideo shows it at once instead of loading first. The flag stays
        // set, so the silence after OnLoaded below is due to nobody waiting.
        network.videoReady = true;
        ASSERT_TRUE(manager->ShowVideo(requester));
        EXPECT_THAT(network.Take(), testing::Contains(testing::EndsWith("show video")));
        video.OnDisplayed.Raise("video");
        // The reward event alone separates the two outcomes: hiding the video without it counts as
        // leaving early.
        if (toTheEnd)
            video.OnReceivedReward.Raise("video");
        video.OnHidden.Raise("video");
        EXPECT_THAT(requester.heard, ElementsAre("opened", toTheEnd ? "watched" : "left early"));
        EXPECT_THAT(network.Take(), ElementsAre(testing::EndsWith("load video"))) << "the next one, not shown";
        video.OnLoaded.Raise("video");
        EXPECT_THAT(network.Take(), IsEmpty());
    }
}

TEST_F(AdUnits, AReadyVideoThatFailsToShowIsTriedAgainAndShownOnceItLoads) {
    Start();
    Requester& requester = NewRequester();
    network.videoReady = true;
    manager->ShowVideo(requester);
    // Ready just for the first display, so that each retry has to go through a load.
    network.videoReady = false;
    network.Take();

    // Each load succeeds and each display fails: a successful load must not reset the count of those.
    for (int attempt = 1; attempt <= VideoAd::MAX_RETRY; ++attempt) {
        video.OnDisplayFailed.Raise("video");
        // Outlasts the retry delay of every attempt, so a second load for the same failure would
        // be seen too.
        Wait(70);
        EXPECT_THAT(network.Take(), ElementsAre(testing::EndsWith("load video"))) << "attempt " << attempt;
        video.OnLoaded.Raise("video");
        EXPECT_THAT(network.Take(), ElementsAre(testing::EndsWith("show video"))) << "shown once it loaded";
    }
    // One display failure more than MAX_RETRY ends the request, and the video that loads
    // afterwards is not shown.
    video.OnDisplayFailed.Raise("video");
    EXPECT_THAT(requester.heard, ElementsAre("failed to show"));
    Wait(70);
    video.OnLoaded.Raise("video");
    EXPECT_THAT(network.Take(), IsEmpty());
}

TEST_F(AdUnits, EachRequestEndsOnceAndAGoneRequesterIsNeverCalled) {
    Start();
    Requester& first = NewRequester();
    Requester& second = NewRequester();
    manager->ShowVideo(first);
    manager->ShowVideo(second);
    EXPECT_THAT(first.heard, ElementsAre("failed to load")) << "replaced, so it stops waiting";

    // Two failures close together leave one retry, not two.
    video.OnLoadFailed.Raise("video");
    // The first retry is due 2 seconds after the first failure, which is 1 second into the wait of
    // 10 below. If the second failure did not replace it, two loads would be noted.
    Wait(1);
    video.OnLoadFailed.Raise("video");
    network.Take();
    Wait(10);
    EXPECT_THAT(network.Take(), ElementsAre(testing::EndsWith("load video")));

    // Taken before the requester is destroyed, as its member must not be read afterwards; the
    // journal itself belongs to the fixture.
    const std::vector<std::string>& secondHeard = second.heard;
    second.Object().Destroy();
    Step();
    video.OnLoaded.Raise("video");
    EXPECT_THAT(network.Take(), IsEmpty()) << "nobody waits, so nothing shows";
    video.OnDisplayed.Raise("video");
    video.OnHidden.Raise("video");
    video.OnLoadFailed.Raise("video");
    EXPECT_THAT(first.heard, ElementsAre("failed to load"));
    EXPECT_THAT(secondHeard, IsEmpty());
}

TEST_F(AdUnits, ARequestBeforeTheNetworkHasStartedFailsAHundredthOfASecondLater) {
    Start();
    // The manager has already heard that the network started, so it accepts the request, and the
    // failure comes from the network's own state. The requester hears it in a later frame, never
    // inside the ShowVideo call.
    network.isInitialized = false;
    Requester& requester = NewRequester();
    ASSERT_TRUE(manager->ShowVideo(requester));
    EXPECT_THAT(requester.heard, IsEmpty());
    Step();
    EXPECT_THAT(requester.heard, ElementsAre("failed to load"));
    Wait(1);
    EXPECT_THAT(requester.heard, ElementsAre("failed to load")) << "once";
}

TEST_F(AdUnits, AnInterstitialRetriesItsLoadsAndReloadsQuietlyWhenItFailsToShow) {
    Start();
    manager->ShowInterstitial();
    EXPECT_THAT(network.Take(), ElementsAre(testing::EndsWith("load interstitial")));
    for (const int delay : {2, 4, 8, 16}) {
        interstitial.OnLoadFailed.Raise("interstitial");
        Wait(delay - 0.05);
        EXPECT_THAT(network.Take(), IsEmpty()) << "before the retry after " << delay;
        Wait(0.1);
        EXPECT_THAT(network.Take(), ElementsAre(testing::EndsWith("load interstitial")));
    }
    interstitial.OnLoadFailed.Raise("interstitial");
    Wait(70);
    EXPECT_THAT(network.Take(), IsEmpty()) << "given up";

    // Unlike a video, an interstitial stays asked for after its retries are used up, so one that
    // loads late is still shown.
    network.interstitialReady = true;
    interstitial.OnLoaded.Raise("interstitial");
    EXPECT_THAT(network.Take(), ElementsAre(testing::EndsWith("show interstitial"))) << "it was asked for";
    // A display failure reloads at once, without the growing delays. The interstitial stays ready
    // throughout, so nothing shows because the request was spent by the first display.
    for (int failure = 0; failure < 3; ++failure) {
        interstitial.OnDisplayFailed.Raise("interstitial");
        EXPECT_THAT(network.Take(), ElementsAre(testing::EndsWith("load interstitial")));
        interstitial.OnLoaded.Raise("interstitial");
        EXPECT_THAT(network.Take(), IsEmpty()) << "a display failure does not ask for another display";
    }
}

TEST_F(AdUnits, TheGateLetsOneInterstitialThroughEachIntervalAndNoneInTheTutorial) {
    Start();
    network.interstitialReady = true;
    EXPECT_FALSE(manager->ShowInterstitialIfNeeded(100));
    UserData::Instance().Tutorial().UpdateFlag(100);

    EXPECT_TRUE(manager->ShowInterstitialIfNeeded(100)) << "the first call is never held back";
    EXPECT_THAT(network.Take(), ElementsAre(testing::EndsWith("show interstitial")));
    // The two waits add up to 150.1 seconds, which places the interval between 149.5 and that.
    Wait(149.5);
    EXPECT_FALSE(manager->ShowInterstitialIfNeeded(100));
    Wait(0.6);
    // A call that fails by its rate does not restart the interval, or the next line could not
    // pass.
    EXPECT_FALSE(manager->ShowInterstitialIfNeeded(-1)) << "a negative rate never passes";
    EXPECT_TRUE(manager->ShowInterstitialIfNeeded(99));
    EXPECT_FALSE(manager->ShowInterstitialIfNeeded(100)) << "it counts from the last one let through";

    int passed = 0;
    Engine::Time::SetScale(1000); // Ten frames are then a little over an interval.
    // Each call comes after a full interval, so only the rate decides: 2000 calls at one in a
    // hundred give about 20, and the bounds leave wide room for chance.
    for (int call = 0; call < 2000; ++call) {
        Step(10);
        passed += manager->ShowInterstitialIfNeeded(0) ? 1 : 0;
    }
    EXPECT_GT(passed, 5) << "rate 0 still lets one in a hundred through";
    EXPECT_LT(passed, 50);
}

TEST_F(AdUnits, TheBannerIsShownOnceAndHiddenOnlyWhenShown) {
    BannerAd& banner = manager->Banner();
    banner.Hide();
    EXPECT_FALSE(banner.IsActive());
    // The start request is still in the notes because this test does not call Start; the banner
    // answers to direct calls even so.
    EXPECT_THAT(network.Take(), ElementsAre("0.02 start")) << "hiding before it exists asks nothing";
    banner.ShowBanner();
    banner.ShowBanner();
    banner.Hide();
    banner.Hide();
    EXPECT_THAT(network.Take(), ElementsAre(testing::EndsWith("show banner"), testing::EndsWith("hide banner")));
}

} // namespace
} // namespace Vantor
