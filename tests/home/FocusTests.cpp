/*
 * Checks the close-up of a shark: how fingers move its camera, how Next steps through the tank,
 * how the shark is framed, when the HUD returns, and when a tap makes the shark bite or flinch.
 * Tests stock a tank, open the dialog directly or through the Home input's click event, and then
 * compare the input's heading, height and distance, the open screens and the shark's state. Stock
 * reloads Home, so references to sharks and dialogs have to be fetched again after it. Bites
 * depend on chance, so the tests that need one tap repeatedly within a limit.
 */
#include "content/kit/Sheet.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/services/Device.h"
#include "engine/ui/RectTransform.h"
#include "home/FocusFixture.h"
#include "home/HomePresenter.h"
#include "home/focus/BittenWindow.h"
#include "home/hud/HomeScreenInput.h"
#include "play/Gestures.h"
#include "play/Screens.h"
#include "play/SharkTap.h"
#include "world/CameraController.h"
#include "world/SharkState.h"

#include <algorithm>

namespace Vantor {
namespace {

using namespace Engine;
using enum SharkType;

class SharkFocus : public Tests::FocusTest {
protected:
    static Vec2 Screen() { return Device::Current().Resolution().AsVec2(); }

    /// A drag across the middle of the screen, clear of the buttons, by that share of its width.
    void DragAcross(float widths) {
        // The drag is centred, so 0.9 runs from 5% to 95% of the width. A negative share runs the
        // other way, from right to left.
        const float middle = Screen().x * 0.5f;
        const float half = Screen().x * widths * 0.5f;
        Play::Drag(player, {middle - half, Screen().y * 0.55f}, {middle + half, Screen().y * 0.55f});
    }

    /// Turns the view to that heading, and waits for the camera to get there.
    void LookFrom(const SharkFocusDialog& dialog, float heading) {
        // A drag over the full width turns the view by 180 degrees, so the missing degrees divided
        // by 180 give the share to drag. From 90 to 180 that is half a width.
        DragAcross((heading - Input(dialog).Heading()) / 180);
        Run("wait 2");
    }

    static bool IsBiting() { return !Stage::SceneRoot().FindAll<BittenWindow>().empty(); }

    /// The screen's rectangle, in shares of its size, that the shark's body at rest covers now, and whether all of it
    /// is in front of the camera.
    static std::pair<Rect, bool> Covered(const SharkView& shark) {
        const Camera& camera = GameService::CameraController().WorldCamera();
        // The rectangle starts inside out, so the first vertex sets both corners and later ones
        // can only widen it.
        Rect covered{Vec2(1e9f), Vec2(-1e9f)};
        bool inFront = true;
        for (const char* part : {"body", "jaw"}) {
            const Object& skin = *shark.Object().FindByName(part);
            // The vertices are taken from the mesh as stored, without the pose of the animation.
            // That is why the callers leave a margin for the moving tail.
            for (const Mesh::Vertex& vertex : skin.Get<MeshRenderer>().Lods().back().mesh->Vertices()) {
                const Vec3 point = camera.WorldToScreenPoint(skin.Transform().ToWorld(vertex.position));
                inFront = inFront && point.z > camera.NearPlane();
                covered.min = glm::min(covered.min, Vec2(point) / Screen());
                covered.max = glm::max(covered.max, Vec2(point) / Screen());
            }
        }
        return {covered, inFront};
    }

    /// From `after` seconds on, for a second and a half, the shark is seen whole between the name plate and the
    /// buttons, with room for the tail's swing, across most of the screen's width and in its middle.
    void ExpectFramed(const SharkView& shark, float after, const std::string& what) {
        player.Step(); // The screen's panels are laid out at the end of a frame.
        // Screen y grows upwards, so the free band runs from the top edge of the button bar to the
        // bottom edge of the name plate.
        const float top = Stage::SceneRoot().FindByName("namePlate")->Get<RectTransform>().ScreenBounds().min.y;
        const float bottom = Stage::SceneRoot().FindByName("buttonBar")->Get<RectTransform>().ScreenBounds().max.y;
        const Vec2 band = Vec2(bottom, top) / Screen().y;
        // Counting starts at 1 because one frame has already been stepped for the layout. With
        // `after` at 1 that makes 60 frames in all, one second at 60 frames a second.
        for (int frame = 1; frame < static_cast<int>(after * 60); ++frame)
            player.Step();
        // A shark wider than the screen would leave this at 1 and pass the width check below; the
        // edge limits in `whole` are what catch it.
        float narrowest = 1;
        float widest = 0;
        float offCentre = 0;
        bool whole = true;
        // Ninety frames are a second and a half. Keeping the extremes over all of them makes one
        // bad frame enough to fail.
        for (int frame = 0; frame < 90; ++frame, player.Step()) {
            const auto [covered, inFront] = Covered(shark);
            narrowest = std::min(narrowest, covered.Size().x);
            widest = std::max(widest, covered.Size().x);
            offCentre = std::max(offCentre, std::abs(covered.Center().x - 0.5f));
            whole = whole && inFront && covered.min.x > 0.03f && covered.max.x < 0.97f && covered.min.y > band.x &&
                    covered.max.y < band.y;
        }
        EXPECT_TRUE(whole) << what;
        EXPECT_GT(narrowest, 0.65f) << what;
        EXPECT_LT(offCentre, 0.075f) << what;
        EXPECT_LT(widest - narrowest, 0.1f) << what << ": it holds still in the view";
    }
};

TEST_F(SharkFocus, OneFingerOrbitsAndRaisesTheViewAndTwoOnlyBringItNearer) {
    Stock({TigerShark});
    const SharkFocusDialog& dialog = OpenFocus(0);
    const SharkFocusScreenInput& input = Input(dialog);
    const SharkView& shark = Shark(0);
    // The offset is the distance negated, so the limits swap places: the greatest distance is the
    // lower bound. With a default of 5 between 3 and 8, the clamp is of -5 between -8 and -3.
    EXPECT_FLOAT_EQ(input.OffsetZ(),
                    std::clamp(-shark.DefaultCameraDistance(), -shark.CameraDistanceMax(), -shark.CameraDistanceMin()));

    const float heading = input.Heading();
    const float height = input.OffsetY();
    const float distance = input.OffsetZ();
    DragAcross(0.9f);
    EXPECT_NEAR(input.Heading() - heading, 0.9f * 180, 3) << "a window's width turns the view half round the shark";
    EXPECT_EQ(input.OffsetY(), height);
    DragAcross(-0.9f);
    EXPECT_NEAR(input.Heading(), heading, 0.01f);

    // Up the screen lowers the camera.
    Play::Drag(player, Screen() * Vec2(0.5f, 0.4f), Screen() * Vec2(0.5f, 0.6f));
    EXPECT_LT(input.OffsetY(), height);
    EXPECT_NEAR(input.Heading(), heading, 0.01f);
    EXPECT_EQ(input.OffsetZ(), distance);

    const float lowered = input.OffsetY();
    Run("pinch 100");
    EXPECT_GT(input.OffsetZ(), distance) << "spreading the fingers brings the camera nearer";
    EXPECT_EQ(input.OffsetY(), lowered);
    EXPECT_NEAR(input.Heading(), heading, 0.01f);
    // Five pinches are meant to overrun the limit, so that the exact comparison shows the offset
    // stopping there.
    Run("pinch -300\npinch -300\npinch -300\npinch -300\npinch -300");
    EXPECT_FLOAT_EQ(input.OffsetZ(), -shark.CameraDistanceMax());
    Run("pinch 600\npinch 600\npinch 600\npinch 600\npinch 600");
    EXPECT_FLOAT_EQ(input.OffsetZ(), -shark.CameraDistanceMin());

    // Three fingers do nothing at all.
    const float nearest = input.OffsetZ();
    // Places three fingers in a row around the middle of the screen, `spread` apart. Between Began
    // and Moved they both part and slide down, which mixes the gestures that one and two fingers
    // make.
    const auto fingers = [&](TouchPhase phase, float spread, float y) {
        for (const int finger : {0, 1, 2})
            Input::SendTouch(finger, phase, Screen() * Vec2(0.5f + spread * static_cast<float>(finger - 1), y));
    };
    fingers(TouchPhase::Began, 0.2f, 0.5f);
    Run("wait 0.1");
    fingers(TouchPhase::Moved, 0.4f, 0.3f);
    Run("wait 0.1");
    fingers(TouchPhase::Ended, 0.4f, 0.3f);
    Run("wait 0.1");
    EXPECT_EQ(input.OffsetZ(), nearest);
    EXPECT_EQ(input.OffsetY(), lowered);
    EXPECT_NEAR(input.Heading(), heading, 0.01f);
}

TEST_F(SharkFocus, NextStepsThroughTheTankKeepingTheSideAndHeightOfTheView) {
    Stock({BlueShark, SawShark, Megalodon});
    const SharkFocusDialog& dialog = OpenFocus(0);
    const SharkFocusScreenInput& input = Input(dialog);
    DragAcross(0.3f);
    Play::Drag(player, Screen() * Vec2(0.5f, 0.6f), Screen() * Vec2(0.5f, 0.5f));
    const float heading = input.Heading();
    const float height = input.OffsetY();
    // The height has to have moved off zero, or finding it unchanged after each step would say
    // little.
    ASSERT_NE(height, 0);

    // The last step goes from the third shark back to the first, so Next wraps round.
    for (const int next : {1, 2, 0}) {
        Run("tap nextButton");
        const SharkView& shark = Shark(next);
        EXPECT_EQ(dialog.Presenter().FocusedShark(), &shark);
        Run(fmt::format("expect {}", shark.SharkData()->Name()));
        // Heading and height carry over exactly, while the distance starts afresh from each
        // shark's own default and limits.
        EXPECT_EQ(input.Heading(), heading);
        EXPECT_EQ(input.OffsetY(), height);
        EXPECT_FLOAT_EQ(input.OffsetZ(), std::clamp(-shark.DefaultCameraDistance(), -shark.CameraDistanceMax(),
                                                    -shark.CameraDistanceMin()));
    }

    // The back key closes it as the close button does, and the tank's own view returns.
    Run("back\nuntil Home");
    EXPECT_EQ(GameService::CameraController().DefaultVirtualCamera().Priority(), CameraController::PRIORITY_HIGH);
    // This is a new dialog on another shark, so the side and height have to outlive the dialog
    // that set them.
    const SharkFocusDialog& again = OpenFocus(2);
    EXPECT_EQ(Input(again).Heading(), heading);
    EXPECT_EQ(Input(again).OffsetY(), height);

    // The tank is stocked again with one shark. The driver throws when it cannot carry out a tap,
    // which here shows that the button is not to be had.
    Stock({BullShark});
    OpenFocus(0);
    EXPECT_THROW(Run("tap nextButton"), std::runtime_error) << "a lone shark has no next one";
}

TEST_F(SharkFocus, EverySpeciesComesUpWholeLargeAndInTheMiddleWithinASecond) {
    for (const SharkType species :
         {BlueShark, HammerHeadShark, TigerShark, SawShark, GreatWhiteShark, WhaleShark, BullShark, Megalodon}) {
        // The saw shark comes second so that Next leads to it from every species, with bodies of
        // different sizes before it.
        Stock({species, SawShark});
        // Raising the click event skips the search for a touchable point, so the shark may be
        // anywhere in the tank when the close-up opens.
        static_cast<HomePresenter&>(Scene()).ScreenInput().OnSharkClicked.Raise(Shark(0));
        ExpectFramed(Shark(0), 1, fmt::format("species {} tapped", static_cast<int>(species)));
        // The tap on Next has taken 0.3 s.
        Run("tap nextButton");
        // The 0.3 s of the tap and 0.7 s here add up to the same one second that the first shark
        // is given.
        ExpectFramed(Shark(1), 0.7f, fmt::format("the saw shark after species {}", static_cast<int>(species)));
        Run("tap closeButton\nuntil Home");
    }
}

TEST_F(SharkFocus, TheHudComesBackOnlyWhenTheLastCloseUpHasClosed) {
    Stock({BlueShark, TigerShark});
    // Looks for the feed button's caption among the visible texts, as a sign of the whole HUD.
    const auto hudShown = [] { return std::ranges::count(Play::VisibleTexts(), "Feed") == 1; };
    Run("wait 1");
    ASSERT_TRUE(hudShown());
    Run("tap-shark 0\nuntil SharkFocusDialog");
    EXPECT_FALSE(hudShown());

    // The second close-up opens while the first is still on its way out.
    Play::Touch(player, Play::FindTouchPoint("closeButton", 0));
    static_cast<HomePresenter&>(Scene()).ScreenInput().OnSharkClicked.Raise(Shark(1));
    Run("until SharkFocusDialog\nwait 1");
    // The first close-up has finished closing by now, and its end must not bring the HUD back
    // under the second.
    EXPECT_FALSE(hudShown());
    Run("tap closeButton\nuntil Home\nwait 0.5");
    EXPECT_TRUE(hudShown());
}

TEST_F(SharkFocus, TheBiteCannotBeCutShortAndLeavesTheTankAsItWas) {
    Stock({GreatWhiteShark});
    const SharkFocusDialog& dialog = OpenFocus(0);
    EXPECT_THAT(Play::VisibleTexts(), testing::Not(testing::Contains("Next"))) << "a lone shark has no next";
    LookFrom(dialog, 180);
    // Kept from before the bite, to be compared once the tank's own view is back.
    const float nearPlane = GameService::CameraController().WorldCamera().NearPlane();
    // If every other tap bites on average, twelve misses in a row come about once in 4096 runs.
    for (int tap = 0; tap < 12 && !IsBiting(); ++tap)
        Run("tap-shark 0");
    ASSERT_TRUE(IsBiting()) << "half the taps on a shark that faces the camera bite";

    Run("back\nwait 0.2");
    EXPECT_THAT(Play::OpenScreens(), testing::ElementsAre("SharkFocusDialog", "SharkBiteWindow"))
        << "no quit question, and the bite goes on";
    // The close-up shuts behind the bite without showing itself again.
    while (Play::OpenScreens().size() == 2)
        player.Step();
    // Text starting with Length stands for the close-up's own panel, and a single frame of it
    // would be a visible flash.
    for (int frame = 0; frame < 20; ++frame, player.Step())
        EXPECT_TRUE(std::ranges::none_of(Play::VisibleTexts(),
                                         [](const std::string& text) { return text.starts_with("Length"); }))
            << "frame " << frame;
    Run("until Home");
    EXPECT_NE(dynamic_cast<SharkStateWander*>(Shark(0).CurrentState()), nullptr);
    EXPECT_EQ(GameService::CameraController().DefaultVirtualCamera().Priority(), CameraController::PRIORITY_HIGH);
    EXPECT_EQ(GameService::CameraController().WorldCamera().NearPlane(), nearPlane);
}

TEST_F(SharkFocus, TwoFingersOnTheSharkStartOneBite) {
    Stock({BullShark});
    int bites = 0;
    // Three bites are wanted within thirty attempts. An attempt with no touchable point counts
    // too, so the loop ends even if the shark stays out of reach.
    for (int attempt = 0; attempt < 30 && bites < 3; ++attempt) {
        // A bite ends back on Home with the close-up gone, so it is opened and turned again; after
        // a mere flinch it is still open.
        if (Stack().Canvases().empty())
            LookFrom(OpenFocus(0), 180);
        const auto point = Play::FindSharkTouchPoint(Shark(0));
        if (!point) {
            Run("wait 0.5");
            continue;
        }
        // Both touches are sent before the frame is stepped, so the game meets them in the same
        // frame. One finger after the other would not test a double start.
        for (const int finger : {0, 1})
            Input::SendTouch(finger, TouchPhase::Began, *point);
        player.Step();
        for (const int finger : {0, 1})
            Input::SendTouch(finger, TouchPhase::Ended, *point);
        player.Step();
        const auto bitten = Stage::SceneRoot().FindAll<BittenWindow>().size();
        ASSERT_LE(bitten, 1u);
        if (bitten == 1) {
            ++bites;
            Run("until Home\nwatch-ad");
        }
        Run("wait 0.8");
    }
    EXPECT_EQ(bites, 3);
}

TEST_F(SharkFocus, ABiteWithoutAnAnimationWaitsForItsSharkAndThenEndsAtOnce) {
    Stock({BullShark});
    // A bite window built by hand, with empty wiring and no animator, so there is no animation
    // whose end could close it.
    const Template instant("Instant", [](Object& root) {
        MakeScreen(root);
        root.Add<BittenView>(WindowView::Wiring{});
        root.Add<BittenPresenter>();
        root.Add<BittenWindow>();
    });
    auto& bite = static_cast<BittenWindow&>(Stack().PushTemplate(instant));
    EXPECT_TRUE(Stack().CanvasExists(&bite)) << "it has opened, but has no shark to let go of yet";
    // The window learns its shark only here, and closes within this very call. The shark has to be
    // released as well, hence the check that it wanders again.
    bite.Initialize(Shark(0));
    EXPECT_FALSE(Stack().CanvasExists(&bite));
    EXPECT_NE(dynamic_cast<SharkStateWander*>(Shark(0).CurrentState()), nullptr);
    Run("until Home");
}

// A case in which no tap may lead to a bite: the setting forbids it, the species does not do it,
// or the view is from behind.
struct Timid {
    SharkType species;
    bool biteAllowed;
    /// 180 faces the shark; 0 is behind it.
    float heading;
};

TEST_F(SharkFocus, ASharkThatMayNotBiteOrFacesAwayFlinchesAtEveryTap) {
    for (const Timid timid : {Timid{GreatWhiteShark, false, 180}, {SawShark, true, 180}, {TigerShark, true, 0}}) {
        Stock({timid.species});
        // The argument is the opposite of biteAllowed, so true is what keeps the shark from
        // biting.
        UserData::Instance().Setting().UpdateSharkBite(!timid.biteAllowed);
        const SharkFocusDialog& dialog = OpenFocus(0);
        LookFrom(dialog, timid.heading);
        // One tap could miss a bite by luck. If half the taps bit, six without one would happen
        // once in 64 runs.
        for (int tap = 0; tap < 6; ++tap) {
            Run("tap-shark 0");
            EXPECT_FALSE(IsBiting()) << static_cast<int>(timid.species) << " from " << timid.heading;
            EXPECT_EQ(Shark(0).Animator().CurrentState().fullPathHash, SharkView::AnimationKey::STATE_HIT);
            Run("wait 0.6");
        }
        Run("tap closeButton\nuntil Home");
    }
}

} // namespace
} // namespace Vantor
