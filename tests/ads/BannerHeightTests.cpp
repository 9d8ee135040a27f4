#include "ads/AdManager.h"
#include "engine/core/Object.h"
#include "engine/core/Stage.h"
#include "engine/ui/RectTransform.h"
#include "support/ScreenTest.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

struct BannerCase {
    std::string name;
    Engine::Size screen;
    float dpi;
    /// 1 low to 3 high: below high, a dense screen is drawn at fewer pixels.
    int quality;
    /// The lift of Home's buttons, in the units of the 1080×1920 reference screen.
    float lift;
};

/// The house network's banner is an eighth of the screen's width in density-independent pixels, kept between 50 and
/// 90. Home lifts its buttons by that height and the house banner draws itself as high: both must meet, whatever the
/// density and the resolution that the quality draws at.
class BannerHeight : public testing::WithParamInterface<BannerCase>, public Tests::ScreenTest {
protected:
    BannerHeight()
        : ScreenTest({.screen = GetParam().screen, .dpi = GetParam().dpi},
                     fmt::format(R"({{"settings": {{"quality": {}}}}})", GetParam().quality)) {}

    static Engine::Rect Bounds(std::string_view name) {
        const Engine::Object* object = Engine::Stage::Root().FindByName(name);
        if (!object)
            throw std::logic_error(fmt::format("There is no {}", name));
        return object->Get<Engine::RectTransform>().ScreenBounds();
    }
};

TEST_P(BannerHeight, LiftsHomeAsHighAsTheBannerIsDrawn) {
    const BannerCase& test = GetParam();
    ASSERT_TRUE(AdManager::Instance()->Banner().IsActive());
    const Engine::RectTransform& content = Engine::Stage::Root().FindByName("content")->Get<Engine::RectTransform>();
    EXPECT_EQ(content.Placement().offsetMin.y, test.lift);
    EXPECT_EQ(content.Placement().offsetMin.x, 0);

    const float bannerTop = Bounds("strip").max.y;
    EXPECT_GT(bannerTop, 0);
    // The lift is rounded up to a whole unit of the reference screen, which is at most a pixel of these screens.
    EXPECT_GE(Bounds("content").min.y, bannerTop - 0.01f);
    EXPECT_LE(Bounds("content").min.y, bannerTop + 1.01f);
}

// Density is the dpi over 160. Below high quality a screen of at least 320 dpi (middle) or 200 dpi (low) is drawn at
// that many dpi instead, so the banner's pixels shrink with the screen's and its height in reference units stays.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerHeight,
    testing::Values(
        // 540 / 8 = 67.5 rounds to 68, twice that on a screen half the reference's.
        BannerCase{"PlainScreen", {540, 960}, 160, 3, 136},
        // 1080 / 3 / 8 = 45, raised to 50 dp, 150 pixels; the tall screen matches the reference by its width.
        BannerCase{"DenseAndTallAtHigh", {1080, 2400}, 480, 3, 150},
        BannerCase{"DenseAndTallAtMiddle", {1080, 2400}, 480, 2, 150},
        BannerCase{"DenseAndTallAtLow", {1080, 2400}, 480, 1, 150},
        // 1200 / 1.5 / 8 = 100, cut to 90 dp, 135 pixels; the wide screen matches by its height.
        BannerCase{"WideTabletAtHigh", {1200, 1920}, 240, 3, 135},
        BannerCase{"WideTabletAtLow", {1200, 1920}, 240, 1, 135},
        // Under the middle level's 320 dpi nothing is reduced: 50 dp at 1.875 is 93.75 pixels, 140.625 units.
        BannerCase{"BelowTheMiddleTarget", {720, 1280}, 300, 2, 141}),
    [](const testing::TestParamInfo<BannerCase>& each) { return each.param.name; });

} // namespace
} // namespace Vantor
