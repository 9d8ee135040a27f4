/*
 * Drives the two shops that the tutorial shows in place of the ordinary ones, one for sharks and
 * one for feed. Both have to give their goods away, leave the player's points as they were, and
 * stay open until the player takes what is offered. The tests listen to each shop's callback and
 * compare it with the player's area, so that the news of a purchase and the record of it cannot
 * drift apart.
 */
#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/dialogs/CanvasHelper.h"
#include "framework/ui/input/SafeButton.h"
#include "home/sharkshop/SharkShopCell.h"
#include "home/tutorial/TutorialShops.h"
#include "platform/TimeProvider.h"
#include "support/ScreenTest.h"

namespace Vantor {
namespace {

using ::testing::ElementsAre;

class TutorialShops : public Tests::ScreenTest {
protected:
    static UserAreaData& Area() { return *UserData::Instance().GetCurrentArea(); }
    static int Points() { return UserData::Instance().Currency().Point().Value(); }

    TutorialSharkShopDialog& OpenSharkShop() {
        auto* shop =
            CanvasHelper::PushCanvasTemplate<TutorialSharkShopDialog>(&Stack(), ResourcePath::UI::TUTORIAL_SHARK_SHOP);
        shop->Initialize();
        // Keeps what the shop reports, so a test can tell a cancelled purchase, which adds
        // nothing, from a completed one.
        shop->OnSharkAdded = {shop, [this](const std::shared_ptr<UserSharkData>& shark) { added.push_back(shark); }};
        return *shop;
    }

    /// Whether the named button of `screen` shows itself as one that works.
    static bool IsLive(Engine::Object& screen, std::string_view name) {
        return screen.FindByName(name)->Get<SafeButton>().Interactable();
    }

    std::vector<std::shared_ptr<UserSharkData>> added;
};

TEST_F(TutorialShops, OfferTheFirstThreeSpeciesFreeOnceTheirMessageIsRead) {
    // Taken before the shop opens, so the checks hold whatever sharks and points the player begins
    // with.
    const std::size_t before = Area().Sharks().size();
    const int points = Points();
    TutorialSharkShopDialog& shop = OpenSharkShop();
    Run("until TutorialDialog");
    const auto cells = shop.Object().FindAll<SharkShopCell>();
    std::vector<int> ids;
    for (const SharkShopCell* cell : cells) {
        ids.push_back(cell->Master()->PrimaryKey());
        EXPECT_EQ(cell->Master()->Price(), 0);
    }
    EXPECT_THAT(ids, ElementsAre(1, 2, 3));

    // Before the message is read, a press does nothing.
    shop.Presenter().OnPurchaseShark(cells[1]->Master());
    Run("wait 0.5");
    EXPECT_EQ(Stack().TopCanvas()->Object().Name(), "TutorialDialog");
    EXPECT_FALSE(shop.Object().FindByName("tutorialRoot")->IsActive());

    Run("read\nuntil TutorialSharkShopDialog");
    EXPECT_TRUE(shop.Object().FindByName("tutorialRoot")->IsActive());
    EXPECT_FALSE(IsLive(shop.Object(), "closeButton"));
    // Neither the back key, a tap beside it nor its close button closes it.
    Run("back\nwait 0.5\ntap closeButton\nwait 0.5\nuntil TutorialSharkShopDialog");

    const std::string hammerhead = TextProvider::Find("shark_name_2");
    // The button index counts from 0 and the species from 1, so button 1 belongs to species 2,
    // whose name the question must show.
    Run("tap purchaseButton 1\nuntil MessageBoxOkCancel\nexpect " + hammerhead + "\ntap cancelButton");
    Run("until TutorialSharkShopDialog");
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(Area().Sharks().size(), before);

    Run("tap purchaseButton 1\nuntil MessageBoxOkCancel\ntap okButton\nuntil Home");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->SharkType(), SharkType::HammerHeadShark);
    EXPECT_EQ(added[0]->Name(), hammerhead);
    EXPECT_EQ(Area().Sharks().size(), before + 1);
    // Compares pointers: the shark handed to the listener must be the very record in the area and
    // not a copy.
    EXPECT_EQ(Area().Sharks().back(), added[0]);
    EXPECT_EQ(Points(), points);
}

TEST_F(TutorialShops, FillTheFishForFreeAndCloseOnlyThatWay) {
    // A day has to pass first, for with the supply still at 100 the free feed would change nothing
    // and the last check would prove nothing.
    Run("clock 86400");
    const int points = Points();
    ASSERT_LT(Area().CalcCurrentFishSupply(TimeProvider::UnixTimeNow()), 100);
    auto* shop =
        CanvasHelper::PushCanvasTemplate<TutorialFeedShopDialog>(&Stack(), ResourcePath::UI::TUTORIAL_FEED_SHOP);
    int fishAdded = 0;
    shop->OnFishAdded.Add({shop, [&fishAdded] { ++fishAdded; }});
    shop->Initialize();
    Run("until TutorialFeedShopDialog\nback\nwait 0.5\ntap closeButton\nwait 0.5\ntap buyButton\nwait 0.5");
    Run("until TutorialFeedShopDialog");
    // The back key, the close button and the purchase button have all been tried by now, and none
    // may have added fish.
    EXPECT_EQ(fishAdded, 0);
    // The buttons that do nothing here look it.
    EXPECT_FALSE(IsLive(shop->Object(), "buyButton"));
    EXPECT_FALSE(IsLive(shop->Object(), "closeButton"));
    EXPECT_TRUE(IsLive(shop->Object(), "feedButton"));

    Run("tap feedButton\nuntil Home");
    EXPECT_EQ(fishAdded, 1);
    EXPECT_EQ(Area().CalcCurrentFishSupply(TimeProvider::UnixTimeNow()), 100);
    EXPECT_EQ(Points(), points);
}

} // namespace
} // namespace Vantor
