/*
 * Drives the feed shop on Home: the free refill, the paid plankton, and the countdown that blocks
 * a second purchase. A test sets the points and the clock, opens the shop through OpenShop, then
 * plays driver commands that tap and read the screen as a player would. The fixture's two counters
 * record which event the shop raised, and the user's area and points show what it changed. The
 * clock commands are relative moves, so their order within a test matters.
 */
#include "data/RemoteConfig.h"
#include "engine/core/Numeric.h"
#include "framework/ui/text/Label.h"
#include "home/ShopTest.h"
#include "home/feed/FeedShopDialog.h"

namespace Vantor {
namespace {

class FeedShop : public Tests::ShopTest {
protected:
    // The counters are hooked up before Initialize, so nothing raised from then on is missed.
    FeedShopDialog& OpenShop() {
        auto& shop = Open<FeedShopDialog>(ResourcePath::UI::FEED_SHOP_DIALOG);
        shop.OnFishAdded.Add({&shop, [this] { ++fishAdded; }});
        shop.OnPlanktonAdded.Add({&shop, [this] { ++planktonAdded; }});
        shop.Initialize(0);
        Run("until FeedShopDialog");
        return shop;
    }

    static UserAreaData& Area() { return *UserData::Instance().GetArea(0); }
    static SafeButton& BuyButton() { return Top().FindByName("buyButton")->Get<SafeButton>(); }
    static std::string Caption() { return Top().FindByName("buyButtonText")->Get<Label>().Text(); }

    int fishAdded = 0;
    int planktonAdded = 0;
};

TEST_F(FeedShop, TheFreeRefillFillsTheTankSavesAndClosesTheShopBeforeItSaysSo) {
    // A day passes so that the tank has room for food; with a full tank the refill would prove
    // nothing.
    Run("clock 86400");
    ASSERT_LT(Area().CalcCurrentFishSupply(Now()), 100);
    SetPoints(0);
    OpenShop();
    Run("expect Free, whenever you like\ntap feedButton");
    EXPECT_EQ(fishAdded, 1);
    EXPECT_FALSE(Stack().HasCanvas()) << "raised once the shop has left its stack";
    Run("until Home");
    EXPECT_EQ(Saved().GetArea(0)->CalcCurrentFishSupply(Now()), 100);
    EXPECT_EQ(planktonAdded, 0);
}

TEST_F(FeedShop, PlanktonCostsTheConfirmedPriceAndCountsDownUntilItEnds) {
    // The script below expects the literal 1000 pt, so the configured price and these texts have
    // to change together.
    const int price = RemoteConfig::PLANKTON_PRICE();
    SetPoints(price);
    Run("clock 86400");
    OpenShop();
    Run("expect 1000 pt\nexpect Add plankton\ntap buyButton\nuntil MessageBoxOkCancel\nexpect Add plankton for 1000 "
        "pt?");
    Run("tap okButton\nuntil FeedShopDialog");
    EXPECT_EQ(planktonAdded, 1);
    EXPECT_EQ(fishAdded, 0);
    const UnixTime finish = Now() + RemoteConfig::PLANKTON_INTERVAL_SEC();
    EXPECT_NEAR(static_cast<double>(Area().PlankFinishTime()), static_cast<double>(finish), 2);
    EXPECT_FALSE(BuyButton().Interactable());
    // Just after the purchase the caption is 24h00m, or 23h59m once a second has passed.
    EXPECT_THAT(Caption(), testing::MatchesRegex("2[34]h[0-9][0-9]m left"));

    // Each tick reads the clock: the end shows within a quarter of a second.
    const UnixTime saved = Area().PlankFinishTime();
    // The wait is slightly longer than one tick, so at least one tick sees the moved clock.
    Run(fmt::format("clock {}\nwait 0.26\nexpect Add plankton", RemoteConfig::PLANKTON_INTERVAL_SEC()));
    EXPECT_TRUE(BuyButton().Interactable());

    Run("back\nuntil Home");
    UserData& next = Saved();
    EXPECT_EQ(next.Currency().Point().Value(), 0) << "exactly the price is enough";
    EXPECT_EQ(next.GetArea(0)->PlankFinishTime(), saved);
}

TEST_F(FeedShop, TooFewPointsSpendAndChangeNothing) {
    SetPoints(RemoteConfig::PLANKTON_PRICE() - 1);
    OpenShop();
    Run("tap buyButton\nuntil MessageBoxOkCancel\ntap okButton\nuntil MessageBoxOk\nexpect You don't have enough "
        "points.");
    Run("tap okButton\nuntil FeedShopDialog");
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), RemoteConfig::PLANKTON_PRICE() - 1);
    EXPECT_EQ(Area().PlankFinishTime(), 0);
    EXPECT_EQ(planktonAdded, 0);
    EXPECT_TRUE(BuyButton().Interactable());
}

TEST_F(FeedShop, OpenDuringPlanktonTheButtonCountsDownAtOnceAndBackClosesIt) {
    // 3 * 3600 + 90 seconds is 3 h 1 min 30 s. The spare 30 seconds keep the caption at 03h01m
    // while the shop opens.
    Area().SetPlankton(Now() + 3 * 3600 + 90);
    OpenShop();
    EXPECT_FALSE(BuyButton().Interactable());
    Run("expect 03h01m left\ntap buyButton");
    EXPECT_EQ(Stack().Canvases().size(), 1u) << "a disabled button asks nothing";

    Run("back\nuntil Home");
    EXPECT_EQ(fishAdded + planktonAdded, 0);
}

// Plankton bought before the clock was set back, by any amount, and set back again while the shop is open: the
// countdown reads no more than a period, and the button comes back once a period is over.
TEST_F(FeedShop, ThePlanktonCountdownNeverReadsLongerThanAPeriod) {
    const std::int64_t period = RemoteConfig::PLANKTON_INTERVAL_SEC();
    for (auto [ahead, shown] : {std::pair<std::int64_t, std::string>{3 * 3600 + 90, "03h01m left"},
                                {period, "24h00m left"},
                                {period + 3600, "24h00m left"},
                                {4 * period, "24h00m left"},
                                {std::numeric_limits<std::int64_t>::max(), "24h00m left"}}) {
        // The last case is the largest 64-bit value, which a plain addition to Now() would
        // overflow.
        Area().SetPlankton(Engine::SaturatingAdd(Now(), ahead));
        OpenShop();
        EXPECT_EQ(Caption(), shown) << ahead << " s ahead";
        Run("back\nuntil Home");
    }

    Area().SetPlankton(Now() + period);
    OpenShop();
    // Four days back leaves the stored end a period and four days ahead.
    Run("clock -345600\nwait 0.26\nexpect 24h00m left");
    // One period later the original end is still four days off, so capping only the displayed text
    // would still read 24h00m here.
    Run(fmt::format("clock {}\nwait 0.26\nexpect Add plankton", period));
    EXPECT_TRUE(BuyButton().Interactable());
}

} // namespace
} // namespace Vantor
