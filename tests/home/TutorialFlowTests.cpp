/*
 * Plays the tutorial through scripted taps, from the first message to the player's own Home.
 * Progress is followed in memory while the save file has to stay absent; after the last message,
 * the data in memory and the data on the disk must agree. The same run then checks what Home shows
 * and allows. A second test presses the back key while no tutorial window is open.
 */
#include "ads/VideoRewardButton.h"
#include "engine/render/Camera.h"
#include "engine/services/Device.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/SafeButton.h"
#include "home/HomeTest.h"
#include "home/hud/HomeScreenInput.h"
#include "home/hud/HomeView.h"
#include "platform/TimeProvider.h"
#include "world/CameraController.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

#include <filesystem>

namespace Vantor {
namespace {

class TutorialFlow : public Tests::HomeTest {
protected:
    // Looks for the file and not its content, so a save of anything at all before the end would be
    // noticed.
    static bool Saved() { return std::filesystem::exists(UserData::SavePath()); }
    static int Progress() { return UserData::Instance().Tutorial().CurrentProgress(); }
};

TEST_F(TutorialFlow, TakesANewPlayerFromTheOpenSeaToTheirOwnSharkAndSavesOnlyAtTheEnd) {
    Run("until TutorialDialog");
    EXPECT_EQ(Progress(), UserTutorialData::Begin);
    EXPECT_FALSE(Find<HomeScreenInput>().IsInputEnabled());
    // The open sea's sharks stand still: the megalodon among them.
    const auto& posed = GameService::SharkManager().Sharks();
    EXPECT_TRUE(
        std::ranges::any_of(posed, [](const auto& shark) { return shark->SharkType() == SharkType::Megalodon; }));

    Run("read\nread\nread\nread\nuntil TutorialFocus_1_0\ntap button\nread");
    // Over the black, after the bite: only in memory does the next stage begin.
    Run("until TutorialDialog\nexpect Welcome to your aquarium");
    EXPECT_EQ(Progress(), UserTutorialData::MoveArea);
    EXPECT_TRUE(UserData::Instance().GetCurrentArea()->Sharks().empty()) << "the posed sharks were never the player's";
    EXPECT_FALSE(Saved());

    // The number after a control's name counts from 0: 2 is the third offer, the tiger shark that
    // the checks below expect.
    Run("read\nuntil TutorialFocus_2_0\ntap button\nread\nuntil TutorialSharkShopDialog\ntap purchaseButton 2");
    Run("until MessageBoxOkCancel\ntap okButton\nread\nuntil NameInputDialog\ntap closeButton\nread");
    EXPECT_EQ(UserData::Instance().GetCurrentArea()->Sharks().at(0)->Name(), "Tiger Shark")
        << "closed without OK, the shark keeps its species' name";
    Run("read\nuntil TutorialFocus_4_0\ntap button\nuntil TutorialFeedShopDialog\ntap feedButton");
    Run("read\nread\nuntil RewardDialog_Point\ntap closeButton\nread\nread\nread\nread\nread");
    EXPECT_FALSE(Saved()) << "not before the last message";
    Run("read\nuntil Home");

    UserData saved = OnDisk();
    // The same checks run on the live data and on a copy read from the disk, so a value that was
    // changed but not saved fails the second pass.
    for (UserData* data : {&UserData::Instance(), &saved}) {
        EXPECT_EQ(data->Tutorial().CurrentProgress(), UserTutorialData::End);
        EXPECT_EQ(data->Currency().Point().Value(), 1000);
        // A reward counted from the tutorial's end would be smaller at 0 s and 3599 s than at
        // 86'400 s; all three must give 300.
        for (const UnixTime later : {0, 3599, 86'400})
            EXPECT_EQ(data->PlayData().CalcReceivePoint(TimeProvider::UnixTimeNow() + later), 300)
                << "never collected, so the first point reward is a full day's, " << later << " s after the end";
        EXPECT_EQ(data->Setting().BgmIndex(), 0);
        ASSERT_EQ(data->GetCurrentArea()->Sharks().size(), 1u);
        EXPECT_EQ(data->GetCurrentArea()->Sharks()[0]->SharkType(), SharkType::TigerShark);
        EXPECT_EQ(data->GetCurrentArea()->CalcCurrentFishSupply(TimeProvider::UnixTimeNow()), 100);
    }

    // The tank and the HUD are the player's now, but for the video and the areas, which wait for the next start.
    EXPECT_TRUE(Find<HomeScreenInput>().IsInputEnabled());
    EXPECT_FALSE(Find<HomeView>().VideoRewardButton().Object().IsActiveInHierarchy());
    EXPECT_FALSE(Find<HomeView>().AreaButton().Object().IsActiveInHierarchy());

    // The player's first close-up holds the shark in the middle, and not low, under the messages, as the tutorial did.
    Run("tap-shark 0\nuntil SharkFocusDialog\nwait 1");
    const Engine::Vec3 seen = GameService::CameraController().WorldCamera().WorldToScreenPoint(
        GameService::SharkManager().Sharks().at(0)->LookTarget().Position());
    // Dividing by the screen's height gives a share of it. On a screen 960 pixels high, the shark
    // may lie between 460.8 and 499.2.
    EXPECT_NEAR(seen.y / static_cast<float>(Engine::Device::Current().Resolution().height), 0.5f, 0.02f);
    Run("tap closeButton\nuntil Home");

    // The same button that led to the tutorial's shop has to open the ordinary one now.
    Run("tap sharkButton\nuntil SharkShopDialog");
}

TEST_F(TutorialFlow, TheBackKeyAsksToQuitBetweenItsWindowsAndTheTutorialGoesOnAboveTheQuestion) {
    Run("until TutorialDialog\nread");
    // The camera sweeps: no window is open.
    Run("back\nuntil TutorialDialog");
    // The screens are listed from the bottom up, so the question was there first and the next
    // message came to lie over it.
    EXPECT_THAT(Run("screens"), testing::HasSubstr("MessageBoxOkCancel\nTutorialDialog"));
    // Reading the message uncovers the question, and refusing to quit lets the following message
    // come.
    Run("read\nuntil MessageBoxOkCancel\ntap cancelButton\nuntil TutorialDialog");
}

} // namespace
} // namespace Vantor
