/*
 * Drives controls and pictures by touches, wheel turns, keystrokes and script lines, and looks at
 * what comes of it. A case opens a sheet or adds a canvas, sends its input, lets the player step
 * so that input and layout take effect, and then checks the control's state, the pixels of a shot
 * or the counts of a draw. The fixture's helpers cover the usual parts: finding bounds, typing,
 * opening a field and counting light pixels. The last cases run once for each of three screen
 * sizes.
 */
#include "content/kit/KitAssets.h"
#include "engine/core/Utf8.h"
#include "engine/services/Keyboard.h"
#include "engine/ui/controls/RecyclingList.h"
#include "support/ScreenTest.h"

namespace Vantor {
namespace {

using namespace Engine;
using enum Keystroke::Kind;
using testing::ElementsAre;

class Widgets : public Tests::ScreenTest {
protected:
    static Rect Bounds(const Component& component) { return component.Object().Get<RectTransform>().ScreenBounds(); }

    // The keystrokes are sent together and handled in a single step, in the order given.
    void Strike(std::initializer_list<Keystroke> keystrokes) {
        for (const Keystroke& keystroke : keystrokes)
            Input::SendKeystroke(keystroke);
        player.Step();
    }

    // The tap gives the field the focus, without which keystrokes would not reach it. The sheet
    // owns the field, so the reference lasts as long as the sheet.
    TextField& OpenField(int lines) {
        TextField* field = nullptr;
        OpenSheet([&](const Sheet& sheet) { field = &AddTextField(sheet.Body(), "field", {.lines = lines}); });
        Run("tap field");
        return *field;
    }

    /// How many pixels of that part of the screen are nearly white.
    int Ink(const Rect& area) {
        // The picture's rows count from the top and the screen's from the bottom: with a height of
        // 960, row 0 is at y 959. Brightness is judged by the red channel alone.
        const Bitmap picture = player.Shot();
        int count = 0;
        for (int y = 0; y < picture.size.height; ++y)
            for (int x = 0; x < picture.size.width; ++x)
                count += area.Contains({x, picture.size.height - 1 - y}) && picture.At(x, y).r > 0.6f;
        return count;
    }
};

TEST_F(Widgets, AButtonClicksOnlyWhenTheFingerLiftsOnItWhileItIsInteractable) {
    SafeButton* button = nullptr;
    int clicks = 0;
    OpenSheet([&](const Sheet& sheet) { button = &sheet.AddButton("button", {}).button; });
    button->OnClicked.Set({button, [&] { ++clicks; }});

    const Rect area = Bounds(*button);
    // Ends far above the button, at three times its height, so lifting there is no click.
    Play::Drag(player, area.Center(), area.At({0.5f, 3}));
    Input::SendTouch(7, TouchPhase::Began, area.Center());
    Run("wait 0.1");
    EXPECT_TRUE(button->Button().IsPressed());
    // The touch from above is still down when the pause comes. The pause must let go of the button
    // without counting a click.
    Run("pause\nresume\nwait 0.3");
    EXPECT_FALSE(button->Button().IsPressed());
    button->SetInteractable(false);
    Run("tap button");
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    // The finger moves but stays on the button, so lifting it still clicks.
    Play::Drag(player, area.At({0.2f, 0.5f}), area.At({0.8f, 0.5f}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TwoFingersMoveTwoSlidersAndTheWheelNeither) {
    std::vector<Slider*> sliders;
    OpenSheet([&](const Sheet& sheet) { sliders = {&AddSlider(sheet.Body(), "a"), &AddSlider(sheet.Body(), "b")}; });
    std::vector<float> told;
    sliders[0]->OnValueChanged.Add({Owner::None(), [&](float value) { told.push_back(value); }});
    // A turn of the wheel over the first slider must not move it; `told` would otherwise begin
    // with one more value.
    Input::SendWheel({Bounds(*sliders[0]).Center(), 1});
    Run("wait 0.2");

    for (const int finger : {0, 1})
        Input::SendTouch(finger, TouchPhase::Began, Bounds(*sliders[finger]).Center());
    // Far off to the right, so the first slider stops at its end, 1. With the 0.5 from touching
    // its middle, that makes the two values told.
    Input::SendTouch(0, TouchPhase::Moved, {5000, 0});
    // 4 pixels left of the middle takes 0.01 off 0.5, which fits a slider about 400 pixels long.
    // The other finger's long move must not show here.
    Input::SendTouch(1, TouchPhase::Moved, Bounds(*sliders[1]).Center() - Vec2(4, 0));
    Run("wait 0.1");
    EXPECT_THAT(told, ElementsAre(0.5f, 1));
    EXPECT_NEAR(sliders[1]->Value(), 0.49f, 0.002f);
}

TEST_F(Widgets, TheWheelReachesWhatTakesAPinchAsTwoFingers) {
    struct Tank final : Component, IDragHandler {
        bool TakesPinch() const override { return true; }
        void OnDrag(const PointerEvent& event) override { moves.push_back(event.delta.x); }
        std::vector<float> moves;
    };
    const Tank& tank = Stage::SceneRoot().FindByName("water")->Add<Tank>();
    Input::SendWheel({{270, 480}, 0.25f});
    Run("wait 0.2\npinch -100");
    // The wheel's 0.25 arrives as two fingers moving 6 each in opposite directions, and the pinch
    // by -100 as two moving 50 each the other way round.
    EXPECT_THAT(tank.moves, ElementsAre(-6, 6, 50, -50));
}

/// Rows that are buttons, each showing its number.
class NumberList final : public RecyclingList {
public:
    explicit NumberList(ScrollView& view)
        : RecyclingList({.scrollView = view, .itemTemplate = {"row", BuildRow}, .itemHeight = 180, .spacing = 20}) {}

    std::vector<int> clicked;

private:
    static void BuildRow(Engine::Object& root) {
        root.Add<RectTransform>();
        AddButton(root, "rowButton", {});
    }

    // Builds the row without its contents; the number and the click are filled in by
    // UpdateViewsHolder(), which also serves rows that are used again.
    std::unique_ptr<ItemViewsHolder> CreateViewsHolder(int itemIndex) override {
        auto holder = std::make_unique<ItemViewsHolder>();
        holder->Init(ItemTemplate(), Content(), itemIndex);
        return holder;
    }

    void UpdateViewsHolder(ItemViewsHolder& holder) override {
        const int index = holder.ItemIndex();
        holder.Root().FindAll<Label>()[0]->SetText(fmt::format("<{}>", index));
        // A row serves several items in turn, so Set() has to replace the handler of the item
        // before. The index is captured by value, because the holder's own changes when the row is
        // used again.
        holder.Root().FindAll<SafeButton>()[0]->OnClicked.Set({this, [this, index] { clicked.push_back(index); }});
    }
};

TEST_F(Widgets, AListRecyclesItsRowsAndScrollsByFlingAndWheel) {
    ScrollView* view = nullptr;
    NumberList* list = nullptr;
    OpenSheet([&](const Sheet& sheet) {
        view = &AddScrollView(sheet.Body(), "list");
        list = &view->Object().Add<NumberList>(*view);
        // The items are set once the list reports that it is initialized, not right after it is
        // added.
        list->Initialized.Add({list, [&] { list->ResetItems(1000); }});
    });
    Run("expect <0>\ntap rowButton 2");

    const Vec2 row = Play::FindTouchPoint("rowButton", 4);
    // A drag by 240 pixels scrolls by 480, as the canvas has two units to a pixel here.
    Play::Drag(player, row, row + Vec2(0, 240));
    const float atRelease = view->Offset();
    EXPECT_NEAR(atRelease, 480 + 40, 3) << "the drag, and a frame of gliding on";
    Run("wait 0.2");
    // Touching the gliding list stops it. The offset has moved on by more than 200 since the
    // release, so there was a glide to stop, and half a second later it must be the same.
    Play::Touch(player, row);
    const float stopped = view->Offset();
    EXPECT_GT(stopped, atRelease + 200);
    Run("wait 0.5");
    EXPECT_EQ(view->Offset(), stopped);
    EXPECT_THAT(list->clicked, ElementsAre(2)) << "neither a drag nor the touch that stops a fling is a click";

    // The large turn brings the list back to its top. The drag then pulls it 400 pixels further
    // down than it can go; it gives way to below -100 and springs back to 0 once let go.
    Input::SendWheel({row, 1000});
    Run("wait 0.1\nexpect <0>\ndrag 270 700 270 300");
    EXPECT_LT(view->Offset(), -100);
    Run("wait 1.5");
    EXPECT_EQ(view->Offset(), 0);

    list->SetNormalizedPosition(1);
    Run("wait 0.02\nexpect <999>");
    EXPECT_THROW(Run("expect <0>"), std::runtime_error);
    // A thousand items, but only about as many row objects as fit in the view.
    EXPECT_LE(view->Content().Object().Children().size(), 9u);

    // With fewer items than rows, the rows left over must show nothing.
    list->ResetItems(2);
    EXPECT_THAT(Run("wait 0.02\ntexts"), testing::EndsWith("\n<0>\n<1>\n")) << "after the banner's";
}

TEST_F(Widgets, AFieldEditsByCharacterWithSelectionAndClipboard) {
    TextField& field = OpenField(1);
    // A field of one line takes the line break as a space, and markup and placeholders as plain
    // characters.
    Run("type a🦈{0}<b>\\nさめ");
    EXPECT_EQ(field.Value(), "a🦈{0}<b> さめ");
    // Right passes the a, and Delete removes the shark as one character. Backspace takes the last
    // letter, two steps left with selection mark the space and さ, and these are cut from the end
    // and pasted at the start.
    Strike({{Home}, {Right}, {Delete}, {End}, {Backspace}, {Left, "", true}, {Left, "", true}, {Cut}, {Home}, {Paste}});
    Run("expect さa{0}<b>");

    // The carriage return and line feed together become one space, the control character is
    // dropped, and the byte that is not UTF-8 becomes the replacement character.
    Keyboard::Current().SetClipboard("x\r\n\x01y\xFF");
    Strike({{SelectAll}, {Paste}});
    EXPECT_EQ(field.Value(), "x y\uFFFD");

    // Dragging from right to left selects the whole text, so the z replaces it.
    Play::Drag(player, Bounds(field).At({0.9f, 0.5f}), Bounds(field).At({0, 0.5f}));
    Run("type z");
    EXPECT_EQ(field.Value(), "z");
    Run("erase");
    // Backspace in an empty field does nothing. Enter ends the editing of a single line, so the
    // text after it has no field to go to.
    Strike({{Backspace}, {Enter}, {Keystroke::Kind::Text, "lost"}});
    EXPECT_EQ(field.Value(), "");
    EXPECT_EQ(TextField::Focused(), nullptr);
}

TEST_F(Widgets, AFieldValidatesWhatIsTypedOrCommittedButNotWhatIsSet) {
    TextField& field = OpenField(1);
    // Returning 0 refuses the character, so typing stops at three characters.
    field.SetValidator([](std::u32string_view text, int, char32_t c) { return text.size() < 3 ? c : 0; });
    field.SetValue("long");
    // The four characters set above still count although they are selected, so the x is refused
    // and the selection is not lost.
    Strike({{SelectAll}, {Keystroke::Kind::Text, "x"}});
    EXPECT_EQ(field.Value(), "long");

    Run("erase\ntype a");
    // The composition is shown but is not yet part of the value, and Backspace meanwhile must not
    // reach the a before it.
    Strike({{Composition, "さ"}, {Composition, "さめさん"}, {Backspace}});
    Run("expect aさめさん");
    EXPECT_EQ(field.Value(), "a");
    // The typed 鮫 takes the place of the open composition. Of the next one, で is the third
    // character and fits, and す is refused.
    Strike({{Keystroke::Kind::Text, "鮫"}, {Composition, "です"}});
    Run("touch 5 5");
    EXPECT_EQ(field.Value(), "a鮫で") << "leaving the field commits the composition";

    // The box that opens takes the focus from the field, so typing fails.
    Run("tap field\ntell Covered\nwait 0.1");
    EXPECT_THROW(Run("type b"), std::runtime_error);
}

TEST_F(Widgets, AFieldOfSeveralLinesMovesByLineAndKeepsItsCaretInView) {
    TextField& field = OpenField(2);
    Run("type one\\ntwo\\nsix");
    // In a field of several lines Enter adds a line, which leaves the caret on an empty fourth
    // one. Two lines up is "two", where the ! goes to the end, and two down is the last line
    // again.
    Strike({{Enter}, {Up}, {Up}, {End}, {Keystroke::Kind::Text, "!"}, {Down}, {Down}});
    EXPECT_EQ(field.Value(), "one\ntwo!\nsix\n");

    player.Step();
    auto& text = field.Object().FindByName("text")->Get<Engine::Text>();
    const RectTransform& rect = text.RectTransform();
    // The field shows two lines, so with the caret on the fourth its place must lie inside the
    // clip, and the first line must have scrolled out of it.
    EXPECT_TRUE(rect.Clip().Contains(rect.ToScreen(text.CaretAt(text.CharacterCount()).Center() + Vec2(2, 0))));
    EXPECT_FALSE(rect.Clip().Contains(rect.ToScreen(text.CaretAt(1).Center())));
}

TEST_F(Widgets, WhatCannotBeShownDrawsAMarkAndCharactersCanBeHiddenOneByOne) {
    Engine::Text* text = nullptr;
    OpenSheet(
        [&](const Sheet& sheet) { text = &AddText(sheet.Body(), "text", {.placement = Placement::Band(0, 80)}).text; });
    const auto inkOf = [&](std::string_view value) {
        text->SetValue(value);
        player.Step();
        return Ink(Bounds(*text));
    };
    // A code point that the fonts have no glyph for gives the measure of the mark.
    const int mark = inkOf("\U0010FFFD");
    EXPECT_GT(mark, 10);
    // A stray byte, a sequence cut short, an overlong form, a surrogate and a control character:
    // one mark is expected for each, not one for each byte.
    for (const char* broken : {"\xFF", "\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "\x01"})
        EXPECT_NEAR(inkOf(broken), mark, 2) << testing::PrintToString(broken); // the tank moves behind the sheet
    const int shark = inkOf("🦈");
    for (const int ink : {inkOf("鮫"), shark})
        EXPECT_GT(std::abs(ink - mark), mark / 4) << "a fallback font has it";
    EXPECT_NEAR(inkOf("🦈\uFE0F"), shark, 2) << "a variation selector draws nothing";

    const int both = inkOf("H H");
    // Character 1 is the space. With the second H given no colours, one H of two is left, so about
    // half the ink.
    EXPECT_FALSE(text->IsCharacterVisible(1));
    text->SetCharacterColors(2, {});
    EXPECT_NEAR(Ink(Bounds(*text)), both / 2.0, both / 8.0);

    // Thirty wide letters do not fit at the style's size, so the text shrinks, and the place after
    // the last letter must still be inside.
    inkOf(std::string(30, 'W'));
    EXPECT_LT(text->FittedSize(), text->Style().size * 0.7f);
    EXPECT_TRUE(Bounds(*text).Contains(text->RectTransform().ToScreen(text->CaretAt(30).Center())));
}

TEST_F(Widgets, TextStillDrawsAfterMoreGlyphsThanTheAtlasHolds) {
    Run("tell 鮫\nuntil MessageBoxOk");
    auto& body = Stack().TopCanvas()->Object().FindByName("body")->Get<Engine::Text>();
    const int before = Ink(Bounds(body));
    const Font& japanese = *KitAssets::Font()->Fallbacks().at(0);
    // Runs through nearly 20000 code points in pages of up to 300 and draws each page, so that the
    // atlas has to make room again and again. It stops short of 鮫, whose glyph is thus not used in
    // between.
    for (char32_t next = U'一'; next < U'鮫';) {
        std::u32string page;
        for (; page.size() < 300 && next < U'鮫'; ++next)
            if (japanese.HasCharacter(next))
                page += next;
        body.SetValue(Utf8::Encode(page));
        player.Step();
        player.Draw();
    }
    body.SetValue("鮫");
    Run("wait 0.1");
    EXPECT_NEAR(Ink(Bounds(body)), before, 2);
}

TEST_F(Widgets, PicturesAreDrawnUprightFilledFromTheLeftMaskedAndFaded) {
    // Red above blue, each two pixels high.
    Bitmap flag{.size = {4, 4}};
    // Pushes red, green, blue and alpha for each pixel: the first eight pixels are red, the last
    // eight blue.
    for (int pixel = 0; pixel < 16; ++pixel)
        for (const bool isFull : {pixel < 8, false, pixel >= 8, true})
            flag.pixels.push_back(isFull ? 255 : 0);
    // A second picture shares the atlas, so the flag's sprite has to be cut out by its own place
    // in it.
    const SpriteAtlas::Source sources[] = {{"other", Bitmap::Blank({20, 30})}, {"flag", flag}};
    const auto texture = std::make_shared<Texture>(flag);

    // Without a scaler, a unit is a pixel.
    Object& canvas = Stage::SceneRoot().AddChild("canvas");
    MakeScreen(canvas);
    canvas.Get<Canvas>().SetSortingOrder(Theme::SCREENS_SORTING_ORDER);
    AddShape(canvas, "black", Rgb(0), 0);
    const auto square = [](float left) { return Placement::At({0, 1}, Vec2(100), {left, 0}); };
    AddRect(canvas, "raw", square(0)).Add<RawImage>().SetTexture(texture);
    AddRect(canvas, "filled", square(100))
        .Add<Image>(Image::Options{SpriteAtlas(sources).GetSprite("flag")})
        .SetFillAmount(0.5f);
    Object& mask = AddRect(canvas, "mask", square(200));
    mask.Add<RectMask>();
    mask.Add<CanvasGroup>().SetAlpha(0.5f);
    // Reaches 100 past the mask on both sides, so the clip has to cut it at x 300.
    AddRect(mask, "wide", Placement::Inset(-100, 0)).Add<Image>(Image::Options{Sprite::Whole(texture)});
    player.Step();

    const Bitmap picture = player.Shot();
    // Rows count from the top here: red at 25 and blue at 75 mean upright. Half filled, the second
    // square ends at x 150. Under the mask, half of blue over black is 0x000080, and pixel 300 is
    // the first outside.
    const std::tuple<int, int, std::uint32_t> expected[] = {
        {50, 25, 0xFF0000}, {50, 75, 0x0000FF}, {140, 25, 0xFF0000}, {160, 25, 0}, {299, 75, 0x000080}, {300, 75, 0}};
    for (const auto& [x, y, color] : expected)
        EXPECT_LT(glm::distance(picture.At(x, y), Rgb(color)), 0.02f) << x << ", " << y;
}

TEST_F(Widgets, PicturesThatNothingBetweenThemCoversAreDrawnTogetherAndTheLaterOnTopWhereTheyOverlap) {
    const auto solid = [](std::uint32_t color) {
        Bitmap picture = Bitmap::Blank({4, 4});
        for (std::size_t pixel = 0; pixel < picture.pixels.size(); pixel += Bitmap::CHANNELS)
            for (std::size_t channel = 0; channel < 4; ++channel)
                picture.pixels[pixel + channel] =
                    static_cast<std::uint8_t>(channel == 3 ? 255 : color >> (16 - 8 * channel));
        return std::make_shared<Texture>(picture);
    };
    const auto red = solid(0xFF0000);
    const auto blue = solid(0x0000FF);
    Object& canvas = Stage::SceneRoot().AddChild("canvas");
    MakeScreen(canvas);
    canvas.Get<Canvas>().SetSortingOrder(Theme::SCREENS_SORTING_ORDER);
    // The canvas's draws: the frame's with it, less the same frame's without.
    const auto draws = [&] {
        // Both draws follow without a step between them, so the rest of the frame is the same and
        // cancels out.
        const int all = player.Draw().draws;
        canvas.SetActive(false);
        const int others = player.Draw().draws;
        canvas.SetActive(true);
        return all - others;
    };
    const auto square = [&](float left, const std::shared_ptr<Texture>& texture) {
        AddRect(canvas, "square", Placement::At({0, 1}, Vec2(100), {left, 0})).Add<RawImage>().SetTexture(texture);
    };
    // The squares touch but do not overlap, so the two reds can be drawn together although a blue
    // stands between them.
    for (int i = 0; i < 4; ++i)
        square(100.0f * static_cast<float>(i), i % 2 == 0 ? red : blue);
    player.Step();
    EXPECT_EQ(draws(), 2) << "One for the reds and one for the blues";

    // Half over the last blue one, so drawn after it.
    square(350, red);
    player.Step();
    // The new red covers part of a blue, so joining the earlier reds would put it underneath. It
    // needs a draw of its own, and pixel 375 shows it on top.
    EXPECT_EQ(draws(), 3);
    player.Step();
    const Bitmap picture = player.Shot();
    const std::pair<int, std::uint32_t> expected[] = {
        {50, 0xFF0000}, {150, 0x0000FF}, {325, 0x0000FF}, {375, 0xFF0000}, {425, 0xFF0000}};
    for (const auto& [x, color] : expected)
        EXPECT_LT(glm::distance(picture.At(x, 50), Rgb(color)), 0.02f) << x;
}

TEST_F(Widgets, APictureDrawnSmallShowsTheMeanOfItsPixelsAndNoColourOfItsTransparentOnes) {
    // Columns of red between columns of transparent green.
    Bitmap stripes = Bitmap::Blank({64, 64});
    for (std::size_t pixel = 0; pixel < stripes.pixels.size(); pixel += Bitmap::CHANNELS) {
        // The picture is 64 wide, an even number, so the parity of the pixel's index is also that
        // of its column.
        const bool isRed = (pixel / Bitmap::CHANNELS) % 2 == 0;
        stripes.pixels[pixel + (isRed ? 0 : 1)] = 255;
        stripes.pixels[pixel + 3] = isRed ? 255 : 0;
    }
    const auto texture = std::make_shared<Texture>(stripes);
    Object& canvas = Stage::SceneRoot().AddChild("canvas");
    MakeScreen(canvas);
    canvas.Get<Canvas>().SetSortingOrder(Theme::SCREENS_SORTING_ORDER);
    AddShape(canvas, "black", Rgb(0), 0);
    const std::pair<float, float> sides[] = {{0, 16}, {100, 8}};
    for (const auto& [left, side] : sides)
        AddRect(canvas, "small", Placement::At({0, 1}, Vec2(side), {left, 0})).Add<RawImage>().SetTexture(texture);
    player.Step();

    const Bitmap picture = player.Shot();
    for (const auto& [left, side] : sides) {
        const Color middle = picture.At(static_cast<int>(left + side / 2), static_cast<int>(side / 2));
        // Half of the area is opaque red, which over black gives 0x800000. Any green would mean
        // that the transparent columns had lent their colour.
        EXPECT_LT(glm::distance(middle, Rgb(0x800000)), 0.03f) << side << " pixels";
    }
}

TEST_F(Widgets, ASlicedPictureLeavesOutItsMiddleWhenNothingShowsThere) {
    // Twelve pixels square with a border of four: a white frame one pixel wide, and the same with a white middle.
    const auto square = [](bool filled) {
        Bitmap picture = Bitmap::Blank({12, 12});
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (x == 0 || y == 0 || x == 11 || y == 11 || (filled && x >= 4 && x < 8 && y >= 4 && y < 8))
                    std::fill_n(&picture.pixels[static_cast<std::size_t>(y * 12 + x) * Bitmap::CHANNELS],
                                Bitmap::CHANNELS, 255);
        return picture;
    };
    const SpriteAtlas::Source sources[] = {
        {"frame", square(false), Vec4(4)}, {"filled", square(true), Vec4(4)}, {"unsliced", square(false)}};
    const SpriteAtlas atlas(sources);
    // Only a picture with a border and an empty middle counts as hollow; without a border there is
    // no middle to leave out.
    EXPECT_TRUE(atlas.GetSprite("frame")->hollow);
    EXPECT_FALSE(atlas.GetSprite("filled")->hollow);
    EXPECT_FALSE(atlas.GetSprite("unsliced")->hollow);

    Object& canvas = Stage::SceneRoot().AddChild("canvas");
    MakeScreen(canvas);
    canvas.Get<Canvas>().SetSortingOrder(Theme::SCREENS_SORTING_ORDER);
    AddShape(canvas, "black", Rgb(0), 0);
    // A sliced picture has nine parts of two triangles, 18 in all. Without the middle, eight parts
    // make 16.
    for (const auto& [name, triangles] : {std::pair{"frame", 16}, std::pair{"filled", 18}}) {
        player.Step();
        const int bare = player.Draw().triangles;
        Object& picture = AddRect(canvas, name, Placement::At({0, 1}, Vec2(120), Vec2(0)));
        picture.Add<Image>(Image::Options{atlas.GetSprite(name)});
        player.Step();
        EXPECT_EQ(player.Draw().triangles - bare, triangles) << name;
        const Bitmap shot = player.Shot();
        EXPECT_GT(shot.At(0, 60).r, 0.9f) << name;
        EXPECT_EQ(shot.At(60, 60).r > 0.9f, name == std::string_view("filled")) << name;
        // Taken away so that the next round's count without a picture does not include it.
        picture.Destroy();
    }
}

class AtSize : public Tests::ScreenTest, public testing::WithParamInterface<Size> {
protected:
    AtSize() : ScreenTest({.screen = GetParam()}) {}
};

TEST_P(AtSize, AVeryLongBoxKeepsItsButtonsInReachAndScrollsToItsEnd) {
    std::string body;
    for (int sentence = 0; sentence < 80; ++sentence)
        body += "Sharks are older than trees. サメは木よりも古い生きものです。";
    Run("ask msg_confirm | " + body + "\nuntil MessageBoxOkCancel");

    Object& box = Stack().TopCanvas()->Object();
    const Rect panel = box.FindByName("panel")->Get<RectTransform>().ScreenBounds();
    // The part of the panel that lies on the screen is the whole panel.
    EXPECT_EQ(panel.Intersection({.max = GetParam().AsVec2()}), panel);

    // Far more than the text's length, so the scrolling stops at the end, where the last character
    // must be inside the clip.
    Input::SendWheel({panel.Center(), -1000});
    Run("wait 0.1");
    auto& text = box.FindByName("body")->Get<Engine::Text>();
    const RectTransform& rect = text.RectTransform();
    EXPECT_TRUE(rect.Clip().Contains(rect.ToScreen(text.CaretAt(text.CharacterCount() - 1).Center() + Vec2(2, 0))));
    Run("tap cancelButton\nuntil Home");
}

TEST_P(AtSize, TheSettingsHoldEveryButtonWithinTheirPanel) {
    Run("tap configButton\nuntil SettingDialog");
    Object& window = Stack().TopCanvas()->Object();
    const Rect panel = window.FindByName("panel")->Get<RectTransform>().ScreenBounds();
    const std::vector<Button*> buttons = window.FindAll<Button>();
    // Keeps the loop below from passing on a window that has hardly any buttons.
    ASSERT_GE(buttons.size(), 8u);
    for (const Button* button : buttons) {
        const Rect bounds = button->Object().Get<RectTransform>().ScreenBounds();
        EXPECT_EQ(panel.Intersection(bounds), bounds) << button->Object().Name();
    }
}

// The names come out as, for example, 540x960, which tells the sizes apart in the results.
INSTANTIATE_TEST_SUITE_P(Screens, AtSize, testing::Values(Size{540, 960}, Size{360, 800}, Size{768, 1024}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

} // namespace
} // namespace Vantor
