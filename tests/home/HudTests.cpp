/*
 * Checks Home's HUD and the touch input of the tank: the values shown, hiding and fading, turning
 * the view, and tapping a shark. The Hud fixture waits until Home has settled, then tests call the
 * view directly or send drags and touches through the player. Results are read back from the
 * scene, so a change shows only after frames have been stepped. Angles are compared both as the
 * input holds them and as the world camera shows them. The last fixture measures the footer's
 * captions in two languages on three screens.
 */
#include "home/HomeTest.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "framework/core/Layer.h"
#include "framework/core/MathUtility.h"
#include "home/hud/HomeScreenInput.h"
#include "home/hud/HomeView.h"
#include "play/Gestures.h"
#include "world/CameraController.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

namespace Vantor {
namespace {

using namespace testing;
using Engine::Vec2;

class Hud : public Tests::HomeTest {
protected:
    Hud()
        : HomeTest(R"({"points": 4321, "areas": [{"refilledAt": "-1h",
                          "sharks": [{"species": "whale", "bornAt": "-60d"}]}]})") {
        Run("until Home\nwait 1");
    }

    static HomeView& View() { return Find<HomeView>(); }
    static HomeScreenInput& Input() { return Find<HomeScreenInput>(); }
    // The fill is searched for below its progress bar, so an object of the same name elsewhere
    // cannot be picked up.
    static float Fill() {
        return Engine::Stage::SceneRoot()
            .FindByName("fishSupplyProgressBar")
            ->FindByName("fill")
            ->Get<Engine::Image>()
            .FillAmount();
    }
    /// Where the world camera looks, in the tank input's terms: x the polar angle, y the elevation, radians.
    static Vec2 ViewAngles() {
        // The camera's forward direction is turned into angles and wrapped like the input's, so
        // the two can be compared directly.
        const SphericalCoordinates angles =
            MathUtility::ToSpherical(GameService::CameraController().WorldCamera().Transform().Forward());
        return {HomeScreenInput::WrapPolar(angles.polar), angles.elevation};
    }
    /// Radians between two pairs of angles, the polar one taken the short way round.
    static float AngleGap(Vec2 a, Vec2 b) {
        // Both polar angles have to lie within one turn. For 6.2 and 0.1 the plain difference is
        // 6.1, but the short way round is about 0.18. The larger of the polar and elevation gaps
        // is returned, so one bound covers both.
        const float polar = std::abs(a.x - b.x);
        return std::max(std::min(polar, 2 * glm::pi<float>() - polar), std::abs(a.y - b.y));
    }
    static Engine::Object& Footer() { return *Engine::Stage::SceneRoot().FindByName("footer"); }
    static float FooterAlpha() { return Footer().Get<Engine::CanvasGroup>().Alpha(); }

    /// Where the shark is on the screen, once a ray through that point would reach it.
    Vec2 SharkOnScreen() {
        // The shark swims on, so frames are stepped until it can be touched, for at most 600. The
        // point holds only for the current frame and has to be asked for again after stepping.
        for (int frame = 0; frame < 600; ++frame, player.Step()) {
            SharkView& shark = *GameService::SharkManager().Sharks().at(0);
            const Engine::Camera& camera = GameService::CameraController().WorldCamera();
            const Engine::Vec3 point = camera.WorldToScreenPoint(shark.Transform().Position());
            const Vec2 screen(point.x, point.y);
            const Engine::Ray ray = camera.ScreenPointToRay(screen);
            std::array<Engine::RaycastHit, 4> hits;
            const int count = Engine::Physics::RaycastNonAlloc(ray.origin, ray.direction, hits, 300,
                                                               static_cast<std::uint32_t>(LayerMask::Unit()));
            // The point has to be in front of the camera and well inside the 540 by 960 screen.
            // More than 50 pixels from the left edge also leaves room for the 38-pixel drag that
            // ends on the shark. The first hit has to be this shark, so nothing else takes the
            // touch.
            if (point.z > 0 && screen.x > 50 && screen.x < 490 && screen.y > 250 && screen.y < 800 && count > 0 &&
                hits[0].collider->Object().Find<SharkView>() == &shark)
                return screen;
        }
        throw std::runtime_error("The shark never came into view");
    }
};

TEST_F(Hud, ShowsThePointsAndTheFishWithinTheirEnds) {
    Run("expect 4321\nexpect 99%");
    for (const auto& [percentage, text, fill] :
         {std::tuple{-5, "0%", 0.0f}, std::tuple{130, "100%", 1.0f}, std::tuple{42, "42%", 0.42f}}) {
        // False sets the bar at once; true, further down, lets it run there from the last value,
        // 0.42.
        View().UpdateFishSupply(percentage, false);
        Run("wait 0.1\nexpect " + std::string(text));
        EXPECT_NEAR(Fill(), fill, 0.001f) << percentage;
    }
    View().UpdateFishSupply(60, true);
    Run("wait 0.2");
    EXPECT_TRUE(Fill() > 0.42f && Fill() < 0.6f) << "fills over a while";
}

TEST_F(Hud, HidingCutsShowingOffWhereItHasGotToAndTakesNoTouchesWhenHidden) {
    View().HideUI();
    Run("wait 1");
    EXPECT_FALSE(Footer().IsActiveInHierarchy());
    EXPECT_THROW(Run("tap feedButton"), std::exception);

    View().ShowUI();
    Run("wait 0.1");
    const float halfway = FooterAlpha();
    EXPECT_TRUE(halfway > 0 && halfway < 1) << halfway;
    View().HideUI();
    // Hiding gets less time than showing had, so the alpha must lie between zero and where it
    // stood. A jump to either end would fail one of the two checks.
    Run("wait 0.05");
    EXPECT_LT(FooterAlpha(), halfway) << "goes back from where it was";
    EXPECT_GT(FooterAlpha(), 0);
    View().ShowUI();
    Run("wait 1");
    EXPECT_EQ(FooterAlpha(), 1);
    EXPECT_FALSE(Find<HomeView>().Object().Get<Engine::Animator>().IsEnabled()) << "only while a state plays";
}

TEST_F(Hud, AFadeStaysAtItsEndUnlessToldToGo) {
    int completed = 0;
    // The callback has no owner and refers to a local variable, so each fade has to finish before
    // the test returns. Both waits are 0.1 s longer than their fade.
    View().Fade(0, 1, 0.5f, false, {Engine::Owner::None(), [&] { ++completed; }});
    Run("wait 0.6");
    Engine::Object& fader = *Engine::Stage::SceneRoot().FindByName("fader");
    EXPECT_TRUE(fader.IsActiveInHierarchy());
    EXPECT_EQ(fader.Get<Engine::Image>().Color().a, 1);
    View().Fade(1, 0, 0.2f, true, {Engine::Owner::None(), [&] { ++completed; }});
    Run("wait 0.3");
    EXPECT_FALSE(fader.IsActiveInHierarchy());
    EXPECT_EQ(completed, 2);
}

TEST_F(Hud, AWindowsWidthOfDragTurnsTheViewAQuarterTurnAndTheElevationStops) {
    const float before = Input().LookAngles().x;
    // The drag covers 500 of 540 pixels, so about 1.45 of the 1.57 radians are expected. Dragging
    // right lowers the polar angle, and the difference is wrapped in case it passed zero.
    Run("drag 20 500 520 500");
    // The first few pixels go to the drag threshold.
    EXPECT_NEAR(HomeScreenInput::WrapPolar(before - Input().LookAngles().x), 1.57f * 500 / 540, 0.1f);

    // The drags together are meant to go beyond the end, so that the exact comparison shows the
    // elevation stopping there.
    for (int drag = 0; drag < 5; ++drag)
        Run("drag 270 250 270 850");
    EXPECT_FLOAT_EQ(Input().LookAngles().y, HomeScreenInput::MAX_ELEVATION);
    for (int drag = 0; drag < 5; ++drag)
        Run("drag 270 850 270 250");
    EXPECT_FLOAT_EQ(Input().LookAngles().y, HomeScreenInput::MIN_ELEVATION);
}

TEST_F(Hud, TheViewTurnsFromWhereItLooksAndADragThereAndBackLeavesItThere) {
    // As soon as Home is there, the view has come to rest.
    Run("area 0\nuntil Home");
    const Vec2 start = ViewAngles();
    EXPECT_LT(AngleGap(Input().LookAngles(), start), 0.002f) << "the input starts from the angles that are shown";
    Run("drag 250 500 290 500\nwait 1.5");
    EXPECT_NEAR(ViewAngles().y, start.y, 0.002f) << "a sideways drag keeps the view's elevation";
    EXPECT_GT(AngleGap(ViewAngles(), start), 0.05f);
    Run("drag 290 500 250 500\nwait 1.5");
    EXPECT_LT(AngleGap(ViewAngles(), start), 0.002f);

    // Back from a close-up, while the camera is still on its way home, a drag turns the tank's own view.
    Run("tap-shark 0\nuntil SharkFocusDialog\nback\nuntil Home");
    // Without a blend in progress the next drags would only repeat the case above.
    ASSERT_TRUE(GameService::CameraController().WorldCamera().Object().Get<Engine::CameraBrain>().IsBlending());
    // The two drags cancel out. An input that took its start from the moving camera would end
    // somewhere else.
    Run("drag 250 500 290 500\ndrag 290 500 250 500\nwait 2");
    EXPECT_LT(AngleGap(ViewAngles(), start), 0.002f);
    EXPECT_LT(AngleGap(Input().LookAngles(), start), 0.002f);
}

TEST_F(Hud, ThreeFingersTurnNothingAndNeitherDoesInputThatIsOff) {
    const Vec2 before = Input().LookAngles();
    // The three fingers start at 100, 200 and 300 and move right together by `shift`, reaching 500
    // at most, still on the screen.
    const auto fingers = [](Engine::TouchPhase phase, float shift) {
        for (const int finger : {0, 1, 2})
            Engine::Input::SendTouch(finger, phase, {100 + 100 * static_cast<float>(finger) + shift, 500});
    };
    fingers(Engine::TouchPhase::Began, 0);
    // The move is spread over ten frames, as a real drag would be, so that each step could turn
    // the view if it were counted.
    for (float shift = 20; shift <= 200; shift += 20) {
        fingers(Engine::TouchPhase::Moved, shift);
        player.Step();
    }
    fingers(Engine::TouchPhase::Ended, 200);
    player.Step();
    EXPECT_EQ(Input().LookAngles(), before);

    Input().SetEnabled(false);
    Run("drag 20 500 520 300");
    EXPECT_EQ(Input().LookAngles(), before);
}

TEST(TankAngles, WrapByOneTurn) {
    // One turn is about 6.283, so 6.4 becomes 0.117 and -0.1 becomes 6.183. A value already within
    // the turn comes back unchanged.
    EXPECT_NEAR(HomeScreenInput::WrapPolar(6.2f + 0.2f), 0.117f, 0.001f);
    EXPECT_NEAR(HomeScreenInput::WrapPolar(0.1f - 0.2f), 6.183f, 0.001f);
    EXPECT_EQ(HomeScreenInput::WrapPolar(3), 3);
}

TEST_F(Hud, ATapOnASharkReportsItAndADragEndingThereDoesNot) {
    std::vector<SharkView*> tapped;
    Input().OnSharkClicked.Add({Engine::Owner::None(), [&](SharkView& shark) { tapped.push_back(&shark); }});

    // 0.1 cm and 0.6 cm at 160 dpi.
    Vec2 shark = SharkOnScreen();
    // Both drags end on the shark and differ only in length: 6 pixels still pass for a tap, 38 do
    // not.
    Play::Drag(player, shark - Vec2(6, 0), shark);
    EXPECT_THAT(tapped, ElementsAre(GameService::SharkManager().Sharks().at(0).Get()));
    // The shark has swum on during the first drag, so its place is looked up again.
    shark = SharkOnScreen();
    Play::Drag(player, shark - Vec2(38, 0), shark);
    EXPECT_EQ(tapped.size(), 1u);

    Input().SetEnabled(false);
    Play::Touch(player, SharkOnScreen());
    EXPECT_EQ(tapped.size(), 1u);
    Play::Touch(player, {270, 960 - 5});
    EXPECT_EQ(tapped.size(), 1u);
}

/// The footer's captions, with the video's countdown under its button, in a language and on a screen.
class FooterCaptions : public Tests::HomeTest, public WithParamInterface<std::tuple<std::string_view, Engine::Size>> {
protected:
    // The doubled braces are literal ones for fmt; only the language is filled in.
    FooterCaptions()
        : HomeTest(fmt::format(R"({{"videoAt": "-30s", "settings": {{"language": "{}"}}}})", std::get<0>(GetParam())),
                   {}, {.screen = std::get<1>(GetParam())}) {
        Run("until Home\nwait 1");
    }
};

TEST_P(FooterCaptions, AreOfOneSizeInsideTheFooterAndClearOfEachOther) {
    Run("expect 02");
    const Engine::Object& footer = *Engine::Stage::SceneRoot().FindByName("footer");
    const Engine::Rect plate = footer.Get<Engine::RectTransform>().ScreenBounds();
    struct Extent {
        std::string text;
        float size;
        float left;
        float right;
    };
    std::vector<Extent> captions;
    for (Engine::SdfText* text : footer.FindAll<Engine::SdfText>()) {
        if (!text->Object().IsActiveInHierarchy())
            continue;
        const Engine::RectTransform& rect = text->RectTransform();
        // The ends come from the caret before the first character and after the last, so the drawn
        // text is measured and not the box around it, which may be wider.
        captions.push_back({text->Value(), text->FittedSize(), rect.ToScreen(text->CaretAt(0).min).x,
                            rect.ToScreen(text->CaretAt(text->CharacterCount()).max).x});
    }
    // The count is asserted first because the loop relies on a first caption, and a missing one
    // would make the gaps easier to keep.
    ASSERT_EQ(captions.size(), 6u);
    // Sorted from left to right, each caption has to be compared only with the one before it.
    std::ranges::sort(captions, {}, &Extent::left);
    // Pixels to the canvas's units.
    const float unit = plate.Size().x / footer.Get<Engine::RectTransform>().LocalRect().Size().x;
    for (std::size_t index = 0; index < captions.size(); ++index) {
        const Extent& caption = captions[index];
        SCOPED_TRACE(caption.text);
        EXPECT_FLOAT_EQ(caption.size, captions.front().size) << "none is shrunk to fit";
        EXPECT_GE(caption.left, plate.min.x + 8 * unit);
        EXPECT_LE(caption.right, plate.max.x - 8 * unit);
        if (index > 0) {
            EXPECT_GE(caption.left - captions[index - 1].right, 8 * unit) << "after " << captions[index - 1].text;
        }
    }
}

// Two languages on three screens make six runs, with shapes of 9:16, a taller 9:20 and a wider
// 3:4.
INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, FooterCaptions,
                         Combine(Values("en", "ja"),
                                 Values(Engine::Size{540, 960}, Engine::Size{360, 800}, Engine::Size{768, 1024})));

} // namespace
} // namespace Vantor
