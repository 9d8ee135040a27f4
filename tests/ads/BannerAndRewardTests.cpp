/*
 * Checks what the player sees around the ads: panels that make room for the banner, the button
 * that counts down to the next rewarded video, the reward dialog and the review request. The
 * banner tests raise the network's start by hand and read the panels' offsets. The button tests
 * move a simulated clock, since the countdown follows Unix time. The dialog tests drive whole
 * screens by script, where an empty result after "screens" means that no dialog is left open.
 */
#include "ads/AdManager.h"
#include "ads/BannerArea.h"
#include "ads/RewardDialog.h"
#include "ads/ScriptedNetwork.h"
#include "ads/VideoRewardButton.h"
#include "app/AppReviewRequest.h"
#include "content/kit/Buttons.h"
#include "content/kit/KitAssets.h"
#include "data/master/StringMaster.h"
#include "data/user/UserData.h"
#include "engine/core/Numeric.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/dialogs/CanvasHelper.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"
#include "platform/Constants.h"
#include "support/GameTest.h"
#include "support/ScreenTest.h"

namespace Vantor {
namespace {

using Engine::Vec2;

/// A screen 600 pixels wide and 960 high, so that matching the width or the height of the 1080×1920 reference
/// converts differently.
class Banner : public Tests::GameTest {
protected:
    Banner() : GameTest({.screen = {600, 960}}) {
        Engine::Object& ads = NewObject("AdManager");
        ads.Add<AdManager>(AdManager::Wiring{
            .banner = ads.Add<BannerAd>(), .interstitial = ads.Add<InterstitialAd>(), .video = ads.Add<VideoAd>()});
        // Gives a fraction in both conversions, 44.28 by width and 49.2 by height, so that
        // rounding up can be told from rounding to the nearest.
        network.bannerHeight = 24.6f;
    }

    /// A panel whose canvas matches the reference by `match`.
    Engine::RectTransform& Panel(float match) {
        Engine::Object& canvas = NewObject("canvas");
        canvas.Add<Engine::RectTransform>();
        canvas.Add<Engine::Canvas>();
        auto& scaler = canvas.Add<Engine::CanvasScaler>(Vec2(1080, 1920));
        scaler.SetMatchWidthOrHeight(match);
        // The offset of 7 and 9 differs from anything the banner area sets in these tests, so an
        // untouched panel can be told from one reset to 0.
        Engine::Object& panel = canvas.AddChild("panel");
        auto& rect = panel.Add<Engine::RectTransform>(Engine::Placement{.offsetMin = {7, 9}});
        panel.Add<BannerArea>(BannerArea::Wiring{.rect = rect, .canvasScaler = scaler});
        return rect;
    }

    Tests::ScriptedNetwork network;
};

TEST_F(Banner, APanelMakesRoomForTheBannerInItsCanvassUnitsOnceTheAdsHaveStarted) {
    Engine::RectTransform& byWidth = Panel(0);
    // Any match above 0 converts by height, with no blending: a blend at 0.001 would stay near
    // 44.3 and round up to 45, not 50.
    Engine::RectTransform& byHeight = Panel(0.001f);
    Engine::RectTransform& gone = Panel(0);
    Step(30);
    EXPECT_EQ(byWidth.Placement().offsetMin, Vec2(7, 9)) << "nothing changes before the network has started";
    // This panel goes while it still waits for the ads to start; the start raised below must not
    // reach it.
    gone.Object().Parent()->Destroy();
    Step();

    network.OnInitialized.Raise();
    Step(10);
    EXPECT_EQ(byWidth.Placement().offsetMin, Vec2(0, 45)) << "24.6 × 1080 / 600 = 44.28, rounded up";
    EXPECT_EQ(byHeight.Placement().offsetMin, Vec2(0, 50)) << "24.6 × 1920 / 960 = 49.2, rounded up";
    // Hiding and showing move the panel within the call, with no frame between. Hiding leaves 0,
    // not the offset the panel was built with.
    AdManager::Instance()->HideBanner();
    EXPECT_EQ(byHeight.Placement().offsetMin, Vec2(0, 0));
    AdManager::Instance()->ShowBanner();
    EXPECT_EQ(byHeight.Placement().offsetMin, Vec2(0, 50));
}

class VideoButton : public Tests::GameTest {
protected:
    VideoButton() {
        KitAssets::Register();
        Engine::Object& root = NewObject("videoButton");
        SafeButton& safeButton = AddButton(root, "button", {});
        button = &root.Add<VideoRewardButton>(VideoRewardButton::Wiring{.remainTime = AddText(root, "remainTime", {}),
                                                                        .remainTimeFrame = frame,
                                                                        .playableRoot = playable,
                                                                        .button = safeButton});
        Step();
    }

    std::string Countdown() const { return button->Object().FindByName("remainTime")->Get<Label>().Text(); }
    // Both objects must have switched: the countdown's frame hidden and the playable part shown.
    bool IsPlayable() const { return playable.IsActive() && !frame.IsActive(); }

    Engine::Object& frame = NewObject("frame");
    Engine::Object& playable = NewObject("playable");
    VideoRewardButton* button = nullptr;
};

TEST_F(VideoButton, CountsDownToThePlayableTimeAndThenTurnsPlayableByItself) {
    const std::int64_t now = clock.UnixTime();
    button->UpdateNextPlayableTime(now);
    EXPECT_TRUE(IsPlayable()) << "the present second counts as playable";

    button->UpdateNextPlayableTime(now + 3);
    EXPECT_FALSE(IsPlayable());
    EXPECT_EQ(Countdown(), StringMaster::FormatRemainTime(3));
    button->UpdateNextPlayableTime(now + 5); // The running countdown takes the new time at its next tick.
    // Long enough for a tick but still within the same second, so the label reads the full 5.
    Wait(0.3);
    EXPECT_EQ(Countdown(), StringMaster::FormatRemainTime(5));
    Wait(5);
    EXPECT_TRUE(IsPlayable());
}

// The clock set back behind the last video, by any amount, before or during the countdown: the wait from then on is
// at most a video's interval, and the countdown says so.
TEST_F(VideoButton, NeverWaitsLongerThanTheIntervalWhereverTheClockWasSetBack) {
    constexpr std::int64_t WAIT = Constants::GameParams::VideoReward::INTERVAL;
    const std::int64_t now = clock.UnixTime();
    // Up to the interval the wait is shown as it is; from one second beyond it, the interval is
    // shown instead.
    for (auto [ahead, shown] : {std::pair<std::int64_t, std::int64_t>{WAIT - 60, WAIT - 60},
                                {WAIT, WAIT},
                                {WAIT + 1, WAIT},
                                {4 * 86'400, WAIT},
                                {std::numeric_limits<std::int64_t>::max(), WAIT}}) {
        // Ends the countdown of the case before. A running one would take the new time only at its
        // next tick, and the label read right away would be stale.
        button->UpdateNextPlayableTime(now);
        // A plain sum would overflow in the last case; this one stops at the largest value.
        button->UpdateNextPlayableTime(Engine::SaturatingAdd(now, ahead));
        EXPECT_EQ(Countdown(), StringMaster::FormatRemainTime(static_cast<int>(shown))) << ahead << " s ahead";
    }

    // The countdown still running is that of the last case, with its end at the largest time.
    clock.Set(now - 4 * 86'400);
    Wait(0.3);
    EXPECT_EQ(Countdown(), StringMaster::FormatRemainTime(WAIT)) << "set back during the countdown";
    // One interval after the set-back time the button is playable, so the end itself was moved
    // nearer and not just the number on the label.
    clock.Set(now - 4 * 86'400 + WAIT);
    Wait(0.3);
    EXPECT_TRUE(IsPlayable());
}

class Rewards : public Tests::ScreenTest {
protected:
    RewardDialog& Open() {
        return *CanvasHelper::PushCanvasTemplate<RewardDialog>(&Stack(), ResourcePath::UI::REWARD_DIALOG_POINT);
    }
    static UserCurrencyData& Currency() { return UserData::Instance().Currency(); }
};

TEST_F(Rewards, TheDialogPaysPointsAsItOpensAndClosesByButtonOrBackKey) {
    EXPECT_EQ(RewardDialog::GetTemplatePath(ItemType::Coin), ResourcePath::UI::REWARD_DIALOG_POINT);
    // A kind without a dialog of its own gets an empty path.
    EXPECT_EQ(RewardDialog::GetTemplatePath(ItemType{2}), "");

    const int before = Currency().Point().Value();
    Open().Initialize(ItemType::Coin, 0, 500);
    EXPECT_EQ(Currency().Point().Value(), before + 500) << "at once, before it has opened";
    EXPECT_EQ(Run("until RewardDialog_Point\nexpect 500 pt\nback\nwait 0.5\nscreens"), "");

    // The points template is opened by hand here, so the dialog works as usual for another kind
    // and just the payment is left out.
    Open().Initialize(2, 0, 500);
    EXPECT_EQ(Currency().Point().Value(), before + 500) << "no other kind pays";
    EXPECT_EQ(Run("until RewardDialog_Point\ntap closeButton\nwait 0.5\nscreens"), "");

    // Added to what is already there, this reaches the cap of 99,999,999. A further reward then
    // changes nothing, though the dialog still shows its full 1234.
    Currency().AddPoint(99'999'999);
    Open().Initialize(ItemType::Coin, 0, 1234);
    EXPECT_EQ(Currency().Point().Value(), 99'999'999);
    Run("until RewardDialog_Point\nexpect 1234 pt");
}

TEST_F(Rewards, AReviewOpensTheStorePageOnlyAfterOk) {
    AppReviewRequest::RequestReviewWithConfirm(Stack());
    // The script's result would list an opened page, so an empty one proves that cancelling opened
    // none.
    EXPECT_EQ(Run("until MessageBoxOkCancel\ntap cancelButton\nwait 0.5"), "");
    AppReviewRequest::RequestReviewWithConfirm(Stack());
    EXPECT_EQ(Run("until MessageBoxOkCancel\ntap okButton\nwait 0.5"),
              "open https://play.google.com/store/apps/details?id=com.vantor.korrino\n");
}

} // namespace
} // namespace Vantor
