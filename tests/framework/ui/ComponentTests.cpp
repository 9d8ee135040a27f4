/*
 * Puts components on small hand-built objects and checks what they show as frames pass: localized
 * text, counters, bars, an overlay, and fitters for touch, canvas and safe area. The first tests
 * let time pass by stepping `player` or running a short script. The fitter tests create a device
 * first and the component after it, because the results depend on the device's density, size or
 * safe area.
 */
#include "content/kit/KitAssets.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/input/InputUtility.h"
#include "framework/ui/input/ScreenFitters.h"
#include "framework/ui/text/LanguageFilter.h"
#include "framework/ui/text/LocalizedText.h"
#include "framework/ui/text/LocalizedTextSetting.h"
#include "framework/ui/text/TextCountAnimator.h"
#include "support/GameTest.h"
#include "support/ScreenTest.h"

namespace Vantor {
namespace {

using namespace Engine;
using Components = Tests::ScreenTest;

TEST_F(Components, TextsTakeTheirKeyAndTheirLanguagesSettingsOnce) {
    using enum LanguageType;
    using Setting = LocalizedTextSetting::OverrideSetting;
    Object& root = Template("Texts", [](Object& texts) {
                       AddText(texts, "known", {.key = "ui_messagebox_cancel"})
                           .text.Object()
                           .Add<LocalizedTextSetting>(std::vector<Setting>{
                               {{Japanese}, 10}, {{Korean, English}, 20, std::nullopt, false}, {{English}, 30, 2}});
                       // Given a text first, so the empty result below shows that an unknown key
                       // clears it.
                       AddText(texts, "unknown", {.key = "no_such_key"}).text.SetValue("stale");
                       Object& both = AddText(texts, "both", {}).text.Object();
                       both.Add<PlainText>(TextStyle{.font = KitAssets::Font()});

                       texts.AddChild("japanese").Add<LanguageFilter>();
                       texts.AddChild("kept").Add<LanguageFilter>(Japanese, LanguageFilter::MismatchedBehaviour::Keep);
                       // Inactive from the start: its filter has to switch it on, not merely leave
                       // it alone.
                       texts.AddChild("english").Add<LanguageFilter>(English).Object().SetActive(false);
                   }).Instantiate();

    auto& known = root.FindByName("known")->Get<SdfText>();
    EXPECT_EQ(known.Value(), "Cancel");
    // English fits two of the settings, and the first of them wins: size 20 and no best fit. Its
    // spacing is left empty and stays 1; the later entry's 30 and 2 are not mixed in.
    EXPECT_THAT(std::tuple(known.Style().size, known.Style().lineSpacing, known.Style().bestFit),
                testing::FieldsAre(20, 1, false));
    EXPECT_EQ(root.FindByName("unknown")->Get<Label>().Text(), "");

    // With both kinds of text on one object, the label writes to the PlainText; with neither,
    // below, it drops the text without failing.
    root.FindByName("both")->Get<Label>().SetText("plain first");
    EXPECT_EQ(root.FindByName("both")->Get<PlainText>().Value(), "plain first");
    Label& neither = root.Add<Label>();
    neither.SetText("ignored");
    EXPECT_EQ(neither.Text(), "");

    for (const auto& [name, active] : {std::pair{"japanese", false}, {"kept", true}, {"english", true}})
        EXPECT_EQ(root.FindByName(name)->IsActive(), active) << name;
}

TEST_F(Components, ACounterStaysWithinItsRangeAndCarriesOnFromWhatItShows) {
    Text& text = AddText(Stage::SceneRoot(), "counter", {}).text;
    auto& counter = text.Object().Add<TextCountAnimator>();
    // The last pair lies where a float can hold only multiples of 8: 99,999,999 would become
    // 100,000,000 and leave the range, so counting in float would fail here.
    for (const auto& [from, to] : {std::pair{0, 100}, {100, 0}, {99'999'990, 99'999'999}}) {
        counter.UpdateText(from, false);
        counter.UpdateText(to, true);
        EXPECT_EQ(text.Value(), std::to_string(from));
        for (int frame = 0; frame < 49; ++frame) {
            player.Step();
            ASSERT_EQ(std::stoi(text.Value()),
                      std::clamp(std::stoi(text.Value()), std::min(from, to), std::max(from, to)));
        }
        EXPECT_EQ(text.Value(), std::to_string(to));
    }

    counter.UpdateText(2.0f, false);
    EXPECT_EQ(text.Value(), "2.0");
    counter.UpdateFormat("{0}%");
    counter.UpdateText(0, false);
    counter.UpdateText(75, true);
    Run("wait 0.4");
    // After 0.4 seconds the count to 75 shows 37. A new target starts from that number, and the
    // text doesn't move until the next frame.
    counter.UpdateText(0, true);
    EXPECT_EQ(text.Value(), "37%");
}

TEST_F(Components, ABarSlidesFromWhereItIsAndTakesThePictureOfItsFill) {
    const auto low = KitAssets::Sprite("shapes/gauge_low");
    const auto high = KitAssets::Sprite("shapes/gauge_high");
    Image& image = AddShape(Stage::SceneRoot(), "bar", Color(1), 0);
    auto& bar = image.Object().Add<ProgressBar>(ProgressBar::Wiring{image, {{low, 0, 0.7f}, {high, 0.3f, 1}}});

    bar.UpdateProgress(-5, false);
    bar.UpdateProgress(150, false);
    // -5 gives a fill of 0 and the low picture; 150 is cut to 1. A range excludes its upper end,
    // so 1 fits neither and the low picture stays.
    EXPECT_TRUE(image.FillAmount() == 1 && image.Sprite() == low) << "no range holds 1";
    bar.UpdateProgress(0, true);
    Run("wait 0.5");
    EXPECT_EQ(image.Sprite(), high);
    // The slide has come down to 0.5, where both ranges fit and the high picture shows. The new
    // slide starts there, so halfway to 0.1 it is at 0.3.
    bar.UpdateProgress(10, true);
    Run("wait 0.5");
    EXPECT_NEAR(image.FillAmount(), 0.3f, 0.001f);
    Run("wait 0.6");
    EXPECT_TRUE(image.FillAmount() == 10 * 0.01f && image.Sprite() == low);
}

TEST_F(Components, ACountOrASlideThatDeactivationCutsOffEndsOnItsValue) {
    Object& panel = AddRect(Stage::SceneRoot(), "panel");
    Text& text = AddText(panel, "counter", {}).text;
    auto& counter = text.Object().Add<TextCountAnimator>();
    Image& image = AddShape(panel, "bar", Color(1), 0);
    auto& bar = image.Object().Add<ProgressBar>(ProgressBar::Wiring{image, {}});
    counter.UpdateText(12000, false);
    bar.UpdateProgress(100, false);

    counter.UpdateText(11500, true);
    bar.UpdateProgress(20, true);
    Run("wait 0.2");
    ASSERT_NE(text.Value(), "11500") << "still counting";
    // The parent is switched off, not the parts themselves, and both must jump to their targets at
    // once.
    panel.SetActive(false);
    EXPECT_EQ(text.Value(), "11500");
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.2f);

    panel.SetActive(true);
    counter.UpdateText(0, true);
    Run("wait 0.2");
    // Stopping forgets the target 0, so switching the panel off has nothing left to finish.
    counter.StopAnimation();
    const std::string stopped = text.Value();
    panel.SetActive(false);
    EXPECT_EQ(text.Value(), stopped) << "a count that was stopped stays where it was";
}

TEST_F(Components, AnOverlayBlocksWhileShownAndAShowCallsOffAHide) {
    LoadingOverlay* overlay = nullptr;
    OpenSheet([&](const Sheet& sheet) { overlay = &AddOverlay(*sheet.Blocker().Object().Parent()); });
    overlay->Hide();
    // Hide and show come in the same frame. The wait gives a hide that was still running time to
    // finish, yet the covered button must refuse the tap with an exception.
    overlay->Show();
    Run("wait 1");
    EXPECT_THROW(Run("tap closeButton"), std::runtime_error);

    overlay->Hide();
    Play::FindTouchPoint("closeButton", 0);
    Run("wait 0.05");
    overlay->Show();
    Run("wait 1");
    EXPECT_THROW(Run("tap closeButton"), std::runtime_error);

    overlay->Hide();
    Run("wait 0.3");
    EXPECT_FALSE(overlay->Object().IsActive());
}

using Fitters = Tests::GameTest;

TEST_F(Fitters, FingerDistancesFollowTheDensityEvenWhenItIsUnknown) {
    // 160 divided by the scale of 0.5 is 320 pixels: 5.08 cm at 160 dpi, 2.54 cm at 320. The delta
    // (192, 256) is 320 long as well. With dpi 0 the centimetres come out as for 160, but the drag
    // threshold drops to 1.
    for (const auto& [dpi, threshold, centimeters] : {std::tuple{160.0f, 15, 5.08f}, {320, 31, 2.54f}, {0, 1, 5.08f}}) {
        const Desktop::DesktopDevice device({.dpi = dpi});
        auto& events = NewObject().Add<EventSystem>();
        events.Object().Add<DragThreshold>();
        Step();
        EXPECT_EQ(events.DragThreshold(), threshold);
        EXPECT_FLOAT_EQ(InputUtility::CalcPixelToCentimeter(Vec2(0, 160), 0.5f).y, centimeters);
        EXPECT_FLOAT_EQ(InputUtility::CalcDeltaCentimeter({.delta = {192, 256}}), centimeters);
    }
    // Without their deltas the fingers were at 3 and 9, so 6 apart; now they are 10 apart. The
    // pinch is 4, around the middle at x = 5.
    const auto pinch =
        InputUtility::PinchInOut({.position = {0, 0}, .delta = {-3, 0}}, {.position = {10, 0}, .delta = {1, 0}});
    EXPECT_THAT(pinch, testing::FieldsAre(Vec2(5, 0), 4));
}

TEST_F(Fitters, TheScalerMatchesTheSideThatKeepsTheReferenceInView) {
    for (const auto& [screen, match] : {std::pair{Size{1080, 2200}, 0}, {{1536, 2048}, 1}, {{540, 960}, 0}}) {
        const Desktop::DesktopDevice device({.screen = screen});
        auto& scaler = NewObject().Add<CanvasScaler>(Vec2(1080, 1920));
        // Starts between the two, so that 0 and 1 must both come from the fitter. 1080 x 2200 is
        // narrower than the reference and follows the width; 1536 x 2048 is wider and follows the
        // height.
        scaler.SetMatchWidthOrHeight(0.5f);
        scaler.Object().Add<CanvasScaleFitter>();
        EXPECT_EQ(scaler.MatchWidthOrHeight(), match);
    }
}

TEST_F(Fitters, TheSafeAreaFollowsANotchAndIgnoresNonsense) {
    struct NotchedDevice final : Device {
        SystemLanguage Language() const override { return {}; }
        Engine::GraphicsTier GraphicsTier() const override { return {}; }
        Size Resolution() const override { return {1080, 2340}; }
        void SetResolution(Size) override {}
        float Dpi() const override { return 0; }
        Rect SafeArea() const override { return safeArea; }

        // Two corners, not a corner and a size: the anchors become 80 / 2340 and 2280 / 2340.
        Rect safeArea{{0, 80}, {1080, 2280}};
    } device;
    auto& rect = NewObject().Add<RectTransform>();
    rect.Object().Add<SafeArea>();
    // Neither a NaN nor an area as large as the screen moves the anchors again; both times they
    // keep the values of the first area.
    for (const Rect later : {Rect{{0, NAN}, {1080, 2000}}, Rect{{0, 0}, {1080, 2340}}}) {
        device.safeArea = later;
        Step();
        EXPECT_EQ(rect.Placement().anchorMin, Vec2(0, 80.0f / 2340));
        EXPECT_EQ(rect.Placement().anchorMax, Vec2(1, 2280.0f / 2340));
    }
}

} // namespace
} // namespace Vantor
