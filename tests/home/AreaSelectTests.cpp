/*
 * Plays the area list as a user would: opens it, presses a button in a row, answers the message
 * box, then compares the rows with the user data in memory and as saved. The fixture turns a row
 * into one string, so a single comparison covers its title, count, gauge, marks and button.
 * Several tests change points or areas while a question is open, to see that the answer is judged
 * by the state at that moment.
 */
#include "data/master/MasterData.h"
#include "framework/ui/text/Label.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "home/ShopTest.h"
#include "home/areaselect/AreaSelectDialog.h"

namespace Vantor {
namespace {

class AreaSelect : public Tests::ShopTest {
protected:
    AreaSelectDialog& OpenList() {
        auto& list = Open<AreaSelectDialog>(ResourcePath::UI::AREA_SELECT_DIALOG);
        list.Initialize();
        Run("until AreaSelectDialog");
        return list;
    }

    // Looks in the top screen, so the list must be open with no box over it.
    static AreaSelectScrollAdapter& List() { return *Top().FindAll<AreaSelectScrollAdapter>().front(); }

    /// What the row of that area shows: "title|count|gauge%|current|locked|action".
    static std::string Row(int area) {
        // Rows are found by the title they show, and inactive cells are passed over. Areas count
        // from 0, so area 0 has the title "Area 1".
        for (AreaSelectCell* cell : Top().FindAll<AreaSelectCell>()) {
            Engine::Object& row = cell->Object();
            if (!row.IsActiveInHierarchy() || Text(row, "title") != fmt::format("Area {}", area + 1))
                continue;
            const auto shown = [&](std::string_view name) { return row.FindByName(name)->IsActiveInHierarchy(); };
            const float fill = row.FindByName("feedSupply")->FindByName("fill")->Get<Engine::Image>().FillAmount();
            return fmt::format("{}|{}|{:.0f}%|{}|{}|{}", Text(row, "title"), Text(row, "unitCount"), fill * 100,
                               shown("currentArea") ? "here" : "", shown("locked") ? "locked" : "",
                               shown("goRoot") ? "go" : Text(row, "buyButtonText"));
        }
        return "not in view";
    }

    // Throws when the row is not in view, so a test can't pass by pressing nothing.
    void PressOn(int area, std::string_view button) {
        for (AreaSelectCell* cell : Top().FindAll<AreaSelectCell>())
            if (cell->Object().IsActiveInHierarchy() &&
                Text(cell->Object(), "title") == fmt::format("Area {}", area + 1))
                return Press(cell->Object().FindByName(button)->Get<SafeButton>());
        throw std::runtime_error("That area is not in view");
    }

    static std::string Text(Engine::Object& row, std::string_view name) {
        return row.FindByName(name)->Get<Label>().Text();
    }
};

TEST_F(AreaSelect, ANewGameOwnsTheFirstAreaCanBuyTheSecondAndNoFurther) {
    UserAreaData& first = *UserData::Instance().GetArea(0);
    first.RemoveAllSharks();
    for (const int type : {1, 2})
        first.AddShark(*MasterData::SharkMaster().Find(type), Now(), "");
    Run("clock 100000");
    const int supply = first.CalcCurrentFishSupply(Now());
    // Keeps the supply away from both ends, since a full or empty gauge could match by accident.
    ASSERT_GT(supply, 10);
    ASSERT_LT(supply, 90);
    OpenList();
    EXPECT_EQ(Row(0), fmt::format("Area 1|2/6|{}%|here||go", supply));
    EXPECT_EQ(Row(1), "Area 2|0/8|0%|||3000");
    // Locked because the area before it is not owned; the second area follows an owned one and
    // just shows its price.
    EXPECT_EQ(Row(2), "Area 3|0/10|0%||locked|8000");

    // More than the price of 8000, so it is the order of the areas that refuses the purchase.
    SetPoints(99'999);
    PressOn(2, "buyButton");
    Run("until MessageBoxOk\nexpect Unlock the area before this one first.\ntap okButton\nuntil AreaSelectDialog");
    EXPECT_EQ(UserData::Instance().AreaCount(), 1);
}

TEST_F(AreaSelect, BuyingWithExactlyThePriceTurnsTheRowToGoAndKeepsTheListWhereItWas) {
    SetPoints(3000);
    OpenList();
    List().SetNormalizedPosition(0.3f);
    Run("wait 0.1");
    PressOn(1, "buyButton");
    Run("until MessageBoxOkCancel\nexpect Unlock this area for 3000 pt?\ntap okButton\nuntil AreaSelectDialog");
    // The rows are refreshed without scrolling back to the start.
    EXPECT_NEAR(List().NormalizedPosition(), 0.3f, 0.01f);
    EXPECT_EQ(Row(1), "Area 2|0/8|25%|||go");
    EXPECT_EQ(Row(2), "Area 3|0/10|0%|||8000");

    Run("tap closeButton\nuntil Home");
    UserData& saved = Saved();
    EXPECT_EQ(saved.AreaCount(), 2);
    EXPECT_EQ(saved.Currency().Point().Value(), 0);
    // Buying doesn't move the player: the first area stays current.
    EXPECT_EQ(saved.CurrentAreaIndex(), 0);
}

TEST_F(AreaSelect, TheQuestionsOkTestsTheAreaAndThePointsAgain) {
    SetPoints(3000);
    OpenList();
    PressOn(1, "buyButton");
    Run("until MessageBoxOkCancel");
    // One point short now, although the price was covered when the question was opened.
    SetPoints(2999);
    Run("tap okButton\nuntil MessageBoxOk\nexpect You don't have enough points yet.\ntap okButton\nuntil "
        "AreaSelectDialog");
    EXPECT_EQ(UserData::Instance().AreaCount(), 1);
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 2999);

    SetPoints(6000);
    PressOn(1, "buyButton");
    Run("until MessageBoxOkCancel");
    // The area arrives while the question is open. The points would cover 3000, so the unchanged
    // 6000 shows that ok bought nothing.
    UserData::Instance().AddArea();
    Run("tap okButton\nuntil AreaSelectDialog");
    EXPECT_EQ(UserData::Instance().AreaCount(), 2) << "bought once";
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 6000);
}

TEST_F(AreaSelect, GoSavesAndReloadsHomeThereAndTheWindowTakesNoMoreInput) {
    UserData::Instance().AddArea();
    OpenList();
    PressOn(1, "goButton");
    Run("until MessageBoxOkCancel\nexpect Go to Area 2?");
    Play::Touch(player, Play::FindTouchPoint("okButton", 0));
    // Stops in the frame in which the current area changes, while the list is still open, to try
    // the input at that moment; 60 frames bound the wait.
    for (int frame = 0; frame < 60 && UserData::Instance().CurrentAreaIndex() == 0; ++frame)
        player.Step();
    Scene().OnReceiveBackKeyEvent();
    Run("wait 0.1");
    EXPECT_THAT(Play::OpenScreens(), testing::ElementsAre("AreaSelectDialog")) << "the back key does nothing now";
    EXPECT_THROW(Run("tap goButton"), std::runtime_error) << "nor does a touch";

    Run("until Home");
    EXPECT_EQ(UserData::Instance().CurrentAreaIndex(), 1);
    EXPECT_EQ(Saved().CurrentAreaIndex(), 1);
}

TEST_F(AreaSelect, TheBackKeyAndTheCloseButtonCloseItOnce) {
    AreaSelectPresenter& closing = OpenList().Presenter();
    Run("back");
    EXPECT_FALSE(Stack().HasCanvas());
    // The window has left the stack but is not yet destroyed, so the reference is still valid; a
    // second close must change nothing.
    closing.Close(); // while it plays its close animation
    Run("until Home\nwait 0.5");
    EXPECT_TRUE(Play::OpenScreens().empty());

    OpenList();
    Run("tap closeButton");
    EXPECT_FALSE(Stack().HasCanvas());
}

} // namespace
} // namespace Vantor
