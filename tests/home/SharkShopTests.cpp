/*
 * Opens the shark shop over the home screen, buys from it and inspects its rows and their icons.
 * The list reuses a few rows for eight species, so tests find a row through CellOf, which scrolls
 * to it and waits for its icon. Icons are drawn over many frames from models made on threads;
 * RunUntil therefore keeps game time in step with real time. Purchases arrive through a callback
 * in `added`, and their effect is checked in memory and in the save.
 */
#include "content/screens/ShopIcons.h"
#include "data/master/MasterData.h"
#include "engine/core/Stage.h"
#include "engine/ui/Image.h"
#include "framework/core/Providers.h"
#include "framework/ui/text/Label.h"
#include "home/ShopTest.h"
#include "home/sharkshop/SharkShopDialog.h"

#include <functional>
#include <map>
#include <set>
#include <thread>

namespace Vantor {
namespace {

class SharkShop : public Tests::ShopTest {
protected:
    SharkShop() {
        // A new player's tank has a shark; these tests start from an empty one.
        UserData::Instance().GetArea(0)->RemoveAllSharks();
    }

    void OpenShop() {
        // The callback is set before Initialize and before any frame runs, so no purchase can be
        // missed. `added` is not cleared here: it gathers the purchases of each shop that a test
        // opens.
        auto& shop = Open<SharkShopDialog>(ResourcePath::UI::SHARK_SHOP_DIALOG);
        shop.OnSharkAdded = {&shop, [this](const std::shared_ptr<UserSharkData>& shark) { added.push_back(shark); }};
        shop.Initialize();
        Run("until SharkShopDialog");
    }

    // Rows that the list keeps in reserve are inactive and still turn up in FindAll, so they are
    // filtered out here.
    static std::vector<SharkShopCell*> ShownCells() {
        std::vector<SharkShopCell*> shown;
        for (SharkShopCell* cell : Top().FindAll<SharkShopCell>())
            if (cell->Object().IsActiveInHierarchy())
                shown.push_back(cell);
        return shown;
    }

    static bool IsIconPending(SharkType type) {
        // Icons are keyed by the number of the species: for the Megalodon, which is 8, the key is
        // "shark_icon_8".
        return ShopIcons::SharkIcons()->IsPending(fmt::format("shark_icon_{}", static_cast<int>(type)));
    }

    /// Runs until `done`, or fails after that much game time. The models are made on threads, in real time, so the
    /// game's time is held to the real one, as on a phone.
    void RunUntil(const std::function<bool()>& done, double seconds = 60) {
        // The limit is counted in game frames. Each pass takes off the frames of 0.05 seconds, so
        // 60 seconds allow about 1200 passes. `done` is asked before the count is checked, so
        // success on the last pass still counts.
        for (int frames = Play::Player::FramesIn(seconds); !done(); frames -= Play::Player::FramesIn(0.05)) {
            // A failed ASSERT leaves this helper but not the test that called it, which goes on to
            // its next line.
            ASSERT_GT(frames, 0) << "it did not come to pass";
            const auto start = std::chrono::steady_clock::now();
            Run("wait 0.05");
            // Sleeps for what is left of the 50 milliseconds; a pass that took longer goes
            // straight on.
            std::this_thread::sleep_until(start + std::chrono::milliseconds(50));
        }
    }

    /// Until the rows in view have their icons, and these have faded in.
    void AwaitIcons() {
        RunUntil([] {
            return std::ranges::none_of(
                ShownCells(), [](const SharkShopCell* cell) { return IsIconPending(cell->Master()->SharkType()); });
        });
        // An icon that has just arrived is still fading in, and tests that read its colour need
        // the final one.
        Run("wait 0.3");
    }

    /// Scrolls the list until the species' row is in view, and gives it once its icon is there.
    SharkShopCell& CellOf(SharkType type) {
        // Species up to number 4 are looked for at the top of the list, the others at its end. The
        // row returned may be given to another species by the next scroll, so use it before
        // calling CellOf again or closing the shop.
        SharkShopScrollAdapter* list = Top().FindAll<SharkShopScrollAdapter>().front();
        list->SetNormalizedPosition(static_cast<int>(type) <= 4 ? 0.0f : 1.0f);
        // Gives the list frames to refill its rows; until then they may still stand for the
        // species shown before.
        Run("wait 0.1");
        AwaitIcons();
        for (SharkShopCell* cell : ShownCells())
            if (cell->Master()->SharkType() == type)
                return *cell;
        throw std::runtime_error("That species is not in view");
    }

    static std::string Text(const SharkShopCell& cell, std::string_view name) {
        return cell.Object().FindByName(name)->Get<Label>().Text();
    }

    static void Fill(int sharks) {
        UserAreaData& area = *UserData::Instance().GetCurrentArea();
        // Adds sharks straight to the area, past the shop, so neither the points nor `added`
        // change.
        for (int shark = 0; shark < sharks; ++shark)
            area.AddShark(*MasterData::SharkMaster().Find(SharkType::SawShark), Now(), "");
    }

    std::vector<std::shared_ptr<UserSharkData>> added;
};

TEST_F(SharkShop, ABuyAtExactlyThePriceSpendsAllSavesClosesAndHandsOverTheSharkNamedForItsSpecies) {
    // Exactly the price of a tiger shark. One point less would be refused, and anything more would
    // not come down to 0.
    SetPoints(1200);
    OpenShop();
    Press(CellOf(SharkType::TigerShark).Object().FindByName("purchaseButton")->Get<SafeButton>());
    ASSERT_EQ(added.size(), 1u);
    EXPECT_FALSE(Stack().HasCanvas()) << "handed over once the shop has left its stack";
    EXPECT_EQ(added[0]->SharkType(), SharkType::TigerShark);
    EXPECT_EQ(UserData::Instance().GetCurrentArea()->Sharks().back(), added[0]);

    Run("until Home");
    // Read from the save, so the payment and the shark must both have been stored by the purchase
    // itself.
    UserData& saved = Saved();
    EXPECT_EQ(saved.Currency().Point().Value(), 0);
    ASSERT_EQ(saved.GetCurrentArea()->Sharks().size(), 1u);
    EXPECT_EQ(saved.GetCurrentArea()->Sharks()[0]->Name(), "Tiger Shark");
}

TEST_F(SharkShop, EachRefusalSaysWhyInTheOrderOfItsTestsAndChangesNothing) {
    struct Case {
        SharkType species;
        int areas;
        int sharks;
        int points;
        const char* message;
    };
    // The tests run in the order locked, full, too few points. The second case fails all three and
    // names the lock; the fourth is full and without points and names the full area. The last two
    // pass the first two tests: 9,999 is one short of the Megalodon's 10,000, and five sharks
    // leave one of six places free.
    const Case cases[] = {
        {SharkType::Megalodon, 1, 0, 99'999, "Something huge is waiting."},
        {SharkType::Megalodon, 1, 6, 0, "Something huge is waiting."},
        {SharkType::BlueShark, 1, 6, 99'999, "This area is full."},
        {SharkType::BlueShark, 1, 6, 0, "This area is full."},
        {SharkType::Megalodon, 2, 0, 9'999, "You don't have enough points yet."},
        {SharkType::BlueShark, 1, 5, 499, "You don't have enough points yet."},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.message);
        UserData& data = UserData::Instance();
        // Areas are added but never taken away, so the cases that need one area have to come
        // before the one that needs two.
        while (data.AreaCount() < refused.areas)
            data.AddArea();
        // Clears the sharks that the case before left behind, so that Fill gives the exact number.
        data.GetCurrentArea()->RemoveAllSharks();
        Fill(refused.sharks);
        SetPoints(refused.points);
        OpenShop();
        Press(CellOf(refused.species).Object().FindByName("purchaseButton")->Get<SafeButton>());
        // After OK the shop must still be there: a refusal does not close it.
        Run(fmt::format("until MessageBoxOk\nexpect {}\ntap okButton\nuntil SharkShopDialog", refused.message));
        EXPECT_EQ(data.Currency().Point().Value(), refused.points);
        EXPECT_EQ(std::ssize(data.GetCurrentArea()->Sharks()), refused.sharks);
        EXPECT_TRUE(added.empty());
        Run("tap closeButton\nuntil Home");
    }
}

TEST_F(SharkShop, TheMegalodonIsDarkAndNamelessUntilASecondAreaIsOwned) {
    OpenShop();
    const SharkShopCell& locked = CellOf(SharkType::Megalodon);
    EXPECT_EQ(Text(locked, "name"), "??????");
    EXPECT_EQ(Text(locked, "purchaseButtonText"), "");
    const auto& icon = locked.Object().FindByName("icon")->Get<Engine::Image>();
    // The icon itself is there and is merely tinted almost black, so the outline shows without the
    // colours.
    EXPECT_NE(icon.Sprite(), nullptr);
    EXPECT_LT(icon.Color().r, 0.2f);
    Run("back\nuntil Home");

    UserData::Instance().AddArea();
    OpenShop();
    // The first shop is gone, and its rows with it, so the row is looked up afresh in the new one.
    const SharkShopCell& open = CellOf(SharkType::Megalodon);
    EXPECT_EQ(Text(open, "name"), "Megalodon");
    EXPECT_EQ(Text(open, "purchaseButtonText"), "10000");
    EXPECT_EQ(open.Object().FindByName("icon")->Get<Engine::Image>().Color(), Engine::Color(1));
}

TEST_F(SharkShop, RecycledRowsShowAndSellTheirOwnSpecies) {
    SetPoints(99'999);
    UserData::Instance().AddArea();
    OpenShop();
    std::set<std::string> names;
    // The first icon that each species showed; one that is still being drawn shows none yet.
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> icons;
    // Jumping to the middle, the end, back and to the end again forces rows to be reused for
    // different species, in both directions.
    for (const float position : {0.0f, 0.5f, 1.0f, 0.0f, 1.0f}) {
        Top().FindAll<SharkShopScrollAdapter>().front()->SetNormalizedPosition(position);
        // Deliberately short, without waiting for icons: a row must not show the icon of its
        // previous species while its own is pending.
        Run("wait 0.05");
        for (const SharkShopCell* cell : ShownCells()) {
            const std::string name = TextProvider::Find(cell->Master()->SharkTypeNameKey());
            names.insert(name);
            EXPECT_EQ(Text(*cell, "name"), name);
            EXPECT_EQ(Text(*cell, "purchaseButtonText"), fmt::format("{}", cell->Master()->Price()));
            const auto& sprite = cell->Object().FindByName("icon")->Get<Engine::Image>().Sprite();
            if (sprite) {
                // emplace keeps an entry that is already there. The first sprite of a species is
                // thus compared with itself, and each later one with that first one.
                EXPECT_EQ(icons.emplace(name, sprite).first->second, sprite) << name << " changed its icon";
            }
        }
    }
    // The positions together must have brought every species into view; otherwise the checks in
    // the loop would have skipped some.
    EXPECT_EQ(names.size(), 8u);
    EXPECT_LT(Top().FindAll<SharkShopCell>().size(), 8u) << "rows are recycled";

    // After all that reuse, the button must sell what its row shows now, not what it was first
    // filled with.
    Press(CellOf(SharkType::WhaleShark).Object().FindByName("purchaseButton")->Get<SafeButton>());
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->SharkType(), SharkType::WhaleShark);
}

TEST_F(SharkShop, APriceBeyondThePointsLooksOutOfReachBeforeItIsTapped) {
    // The mark is for prices above the points, so at 1200 the tiger shark stays clear of it and
    // the dearer saw shark gets it.
    SetPoints(1200);
    OpenShop();
    const auto outOfReach = [](const SharkShopCell& cell) {
        return cell.Object().FindByName("outOfReach")->IsActiveInHierarchy();
    };
    EXPECT_FALSE(outOfReach(CellOf(SharkType::TigerShark))) << "exactly the price";
    EXPECT_FALSE(outOfReach(CellOf(SharkType::BlueShark)));
    EXPECT_TRUE(outOfReach(CellOf(SharkType::SawShark)));
    EXPECT_FALSE(outOfReach(CellOf(SharkType::Megalodon))) << "a species that is not for sale shows no price";
    Run("back\nuntil Home");

    UserData::Instance().AddArea();
    OpenShop();
    EXPECT_TRUE(outOfReach(CellOf(SharkType::Megalodon))) << "once it is for sale";
    // The list has just been at its end for the Megalodon, so a mark left on a reused row would
    // show here.
    EXPECT_FALSE(outOfReach(CellOf(SharkType::BlueShark))) << "a recycled row shows its own";
}

TEST_F(SharkShop, IconsStillToComeFadeInOnTheirOwnRowsAndStayForTheRun) {
    OpenShop();
    // The rows filled as the shop opens, whether their icons were there yet or not.
    const std::vector<SharkShopCell*> first = ShownCells();
    ASSERT_GE(first.size(), 3u);
    // This waits without scrolling, so the rows in `first` keep their species and are not filled
    // again.
    AwaitIcons();
    std::map<SharkType, std::shared_ptr<const Engine::Sprite>> shown;
    for (const SharkShopCell* cell : first) {
        SCOPED_TRACE(static_cast<int>(cell->Master()->SharkType()));
        const auto& icon = cell->Object().FindByName("icon")->Get<Engine::Image>();
        ASSERT_NE(icon.Sprite(), nullptr) << "the row picks its icon up without being filled again";
        EXPECT_EQ(icon.Color(), Engine::Color(1)) << "and has faded it in";
        shown[cell->Master()->SharkType()] = icon.Sprite();
    }
    Run("back\nuntil Home");

    OpenShop();
    // No wait for icons this time: the sprites must be there as the shop opens, and be the same
    // objects as before rather than new drawings.
    for (const SharkShopCell* cell : ShownCells()) {
        const auto kept = shown.find(cell->Master()->SharkType());
        if (kept != shown.end()) {
            EXPECT_EQ(cell->Object().FindByName("icon")->Get<Engine::Image>().Sprite(), kept->second);
        }
    }
}

TEST_F(SharkShop, RowsBelowHaveTheirIconsDrawnBeforeTheyScrollIntoView) {
    OpenShop();
    // Seconds as on a phone, and several times what the models' threads and the icons, a few frames apart, take.
    RunUntil(
        [] {
            // Asks about every species, not just the rows in view, while the list stays at its
            // top.
            return std::ranges::none_of(MasterData::SharkMaster().All(),
                                        [](const auto& row) { return IsIconPending(row->SharkType()); });
        },
        5);
    Top().FindAll<SharkShopScrollAdapter>().front()->SetNormalizedPosition(1);
    // Much shorter than the 0.3 seconds that AwaitIcons grants for the fade, so a full alpha below
    // means that the icon was there from the start.
    Run("wait 0.05");
    const std::vector<SharkShopCell*> shown = ShownCells();
    // Without this check the test could pass on the rows at the top, whose icons were in view from
    // the beginning.
    ASSERT_TRUE(std::ranges::any_of(shown, [](const SharkShopCell* cell) {
        return cell->Master()->SharkType() == SharkType::Megalodon;
    })) << "scrolled to the end";
    for (const SharkShopCell* cell : shown) {
        const auto& icon = cell->Object().FindByName("icon")->Get<Engine::Image>();
        EXPECT_TRUE(icon.Sprite() && icon.Color().a == 1) << static_cast<int>(cell->Master()->SharkType());
    }
}

TEST_F(SharkShop, HomeAtRestDrawsEveryIconAheadOfTheShop) {
    // The shop is never opened here, so the icons have to be drawn by what runs on the home
    // screen.
    RunUntil([] {
        return std::ranges::none_of(MasterData::SharkMaster().All(),
                                    [](const auto& row) { return IsIconPending(row->SharkType()); });
    });
}

TEST_F(SharkShop, EachSpeciesIconIsItsOwnModelCutOutOfTheWaterAndFillsItsPicture) {
    // Adds a painter straight to the scene, set to draw ahead, so that the icons come without a
    // shop and its rows.
    Engine::Stage::SceneRoot().AddChild("painter").Add<ShopIcons::SharkIconPainter>(
        ShopIcons::SharkIconPainter::Options{.drawsAhead = true});
    RunUntil([] {
        return std::ranges::none_of(MasterData::SharkMaster().All(),
                                    [](const auto& row) { return IsIconPending(row->SharkType()); });
    });
    const auto atlas = ShopIcons::SharkIcons();
    // Each picture is cropped to its own shark, so two are compared over the larger of them, clear beyond either.
    struct Silhouette {
        int width = 0;
        int height = 0;
        std::vector<bool> covered;
        // Pixels are stored row by row. Outside its own size a silhouette counts as clear, so
        // pictures of different sizes can be compared.
        bool At(int x, int y) const { return x < width && y < height && covered[std::size_t(y * width + x)]; }
    };
    std::vector<Silhouette> silhouettes;
    for (const SharkType type :
         {SharkType::BlueShark, SharkType::HammerHeadShark, SharkType::TigerShark, SharkType::SawShark,
          SharkType::GreatWhiteShark, SharkType::WhaleShark, SharkType::BullShark, SharkType::Megalodon}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto sprite = atlas->GetSprite(fmt::format("shark_icon_{}", static_cast<int>(type)));
        ASSERT_NE(sprite, nullptr);
        const Engine::Bitmap& picture = sprite->texture->Picture();
        const auto alpha = [&](int x, int y) {
            // The sprite's area is measured from the bottom of the texture and the bitmap's rows
            // from the top. In a texture 256 high with the area starting at 10, y = 0 reads row
            // 245.
            return picture
                .At(static_cast<int>(sprite->area.min.x) + x,
                    picture.size.height - 1 - static_cast<int>(sprite->area.min.y) - y)
                .a;
        };
        const int width = static_cast<int>(sprite->area.Size().x);
        const int height = static_cast<int>(sprite->area.Size().y);
        std::vector<bool> silhouette;
        // Rows on the outside, columns within: the order that Silhouette::At counts on.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                silhouette.push_back(alpha(x, y) > 0.5f);
        const auto covered = std::ranges::count(silhouette, true);
        // For a picture of 320 by 200, 64,000 pixels, the shark must cover more than 3,200 and
        // fewer than 48,000 of them.
        EXPECT_GT(covered, std::ssize(silhouette) / 20) << "the shark is drawn";
        EXPECT_LT(covered, std::ssize(silhouette) * 3 / 4) << "the water is cut away";
        // The corners must be fully clear, not just below the 0.5 used for the silhouette, so a
        // faint remainder of water is caught too.
        for (const auto& [x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
            EXPECT_EQ(alpha(x, y), 0) << "corner " << x << ", " << y;
        // Of the 320 by 200 pixels that it is drawn in before the water round it is cropped away.
        EXPECT_TRUE(width > 240 || height > 150) << "the shark fills its picture: " << width << " by " << height;
        // The pixels are moved out of `silhouette` here; `covered` was counted before that and is
        // still good below.
        const Silhouette shape{width, height, std::move(silhouette)};
        for (const Silhouette& other : silhouettes) {
            std::ptrdiff_t differ = 0;
            for (int y = 0; y < std::max(height, other.height); ++y)
                for (int x = 0; x < std::max(width, other.width); ++x)
                    differ += shape.At(x, y) != other.At(x, y);
            // Each differing pixel adds one. A shark that covers 20,000 pixels must differ in more
            // than 2,000 from each species before it; as the list grows, every pair is compared
            // once.
            EXPECT_GT(differ, covered / 10) << "each species has a shape of its own";
        }
        silhouettes.push_back(shape);
    }
}

} // namespace
} // namespace Vantor
