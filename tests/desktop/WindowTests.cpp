/*
 * Tests how the window shows the game's picture and turns SDL events into the game's input. Events
 * are handed straight to the loop, and the input tests then step a frame before they look at the
 * result. The window is offscreen, and the game's resolution may differ from its size, so
 * positions are scaled on the way in and the picture on the way out.
 */
#include "desktop/window/Letterbox.h"
#include "desktop/window/WindowLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

#include <SDL.h>

namespace Desktop {
namespace {

using namespace Engine;

TEST(Letterbox, CentresThePictureAndKeepsItsProportions) {
    EXPECT_EQ(Letterbox({540, 960}, {540, 960}), (Viewport{0, 0, {540, 960}}));
    // The height limits the scale to 480 / 960 = 0.5, which makes the picture 270 wide and leaves
    // (1920 - 270) / 2 = 825 on the left. In the next case the width sets a scale of 2, with bars
    // of (2400 - 1920) / 2 = 240.
    EXPECT_EQ(Letterbox({540, 960}, {1920, 480}), (Viewport{825, 0, {270, 480}}));
    EXPECT_EQ(Letterbox({540, 960}, {1080, 2400}), (Viewport{0, 240, {1080, 1920}}));
    EXPECT_EQ(PortraitSizeFor({1920, 1080}), (Size{540, 960}));
    EXPECT_EQ(PortraitSizeFor({450, 2000}), (Size{450, 800}));
}

class InWindow : public Tests::GameTest {
protected:
    // Must stay above `loop`, which is built from it.
    Window window{Window::Kind::Offscreen, Size{540, 960}};
    WindowLoop loop{window, host};
};

TEST_F(InWindow, TheMouseIsAFingerOnTheGamesScreenAtAnyResolution) {
    Device::Current().SetResolution({270, 480});
    // The right button must not become a finger: the single touch counted below is the left one's.
    loop.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    loop.Handle(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100, .y = 60}});
    loop.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // The window is twice the game's resolution and counts y from the top, the game from the
    // bottom: x is 100 / 2 = 50 and y is 480 - 60 / 2 = 450.
    EXPECT_LT(glm::distance(Input::Touches()[0].position, Vec2(50, 450)), 0.5f);
    EXPECT_TRUE(Input::WasBackPressed());

    // A key held down sends repeats, which must not count as further presses of Back.
    loop.Handle({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    Step();
    EXPECT_FALSE(Input::WasBackPressed());
}

TEST_F(InWindow, MinimisingAndLeavingBothPause) {
    loop.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(host.IsPaused());
    loop.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(host.IsPaused());

    // Posted before Run, which would otherwise go on looping. The game was running again by then,
    // so the pause seen afterwards comes from leaving the loop.
    MainThread::Post({Owner::None(), [] { Application::Current().Quit(); }});
    loop.Run();
    EXPECT_TRUE(host.IsPaused());
}

TEST_F(InWindow, KeysAndTheInputMethodBecomeKeystrokes) {
    using enum Keystroke::Kind;
    const auto press = [&](SDL_Keycode key, Uint16 modifiers) {
        loop.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
    };
    // A plain V yields no keystroke of its own, so the list below starts with the paste.
    press(SDLK_v, KMOD_NONE);
    press(SDLK_v, KMOD_LCTRL);
    press(SDLK_LEFT, KMOD_RSHIFT);
    // SDL hands over the text of this event as allocated memory that its receiver frees, so a
    // string literal would not do.
    loop.Handle({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup("さめ")}});
    Step();
    using testing::FieldsAre;
    EXPECT_THAT(Input::Keystrokes(), testing::ElementsAre(FieldsAre(Paste, "", false), FieldsAre(Left, "", true),
                                                          FieldsAre(Composition, "さめ", false)));
}

TEST_F(InWindow, AReducedResolutionStillFillsTheScreenTheRightWayUp) {
    Object& canvas = NewObject();
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>(Placement::Band(1, 240));
    canvas.Add<Image>(Image::Options{});
    Device::Current().SetResolution({270, 480});
    Step();
    window.Draw();
    const Bitmap picture = Bitmap::Decode(window.ReadPicture().EncodePng());
    ASSERT_EQ(picture.size, (Size{540, 960}));
    // The band's 240 of 480 rows become 480 of the window's 960, so its edge lies at row 480: row
    // 470 is lit and row 490 dark. Column 539 is the last one, which shows that the picture
    // reaches the full width.
    EXPECT_GT(picture.At(539, 470).r, 0.99f);
    EXPECT_EQ(picture.At(0, 490).r, 0);
}

} // namespace
} // namespace Desktop
