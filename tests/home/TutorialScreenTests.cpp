/*
 * Tests the tutorial's two kinds of screen: the message, which types its sentences one after
 * another, and the guide, which darkens the screen around one button. The message tests put their
 * own texts in place where the exact sentences matter, and drive the dialog by taps and waits. The
 * guide tests look at its single press, at the mesh that its spotlight generates, and at where
 * that mesh and the button land on screens of several sizes. One further test lays out the game's
 * real sentences in each language on a narrow screen.
 */
#include "content/kit/KitAssets.h"
#include "data/user/UserData.h"
#include "engine/core/Stage.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/dialogs/CanvasHelper.h"
#include "framework/ui/input/SafeButton.h"
#include "home/tutorial/TutorialDialog.h"
#include "home/tutorial/TutorialGuide.h"
#include "support/ScreenTest.h"

#include <fmt/format.h>

#include <map>

namespace Vantor {
namespace {

using ::testing::ElementsAre;

/// The game's texts, with some of its own over them.
class TextsWith final : public ITextProvider {
public:
    explicit TextsWith(std::map<std::string, std::string, std::less<>> texts) : _texts(std::move(texts)) {}

    // A key that is not in the map comes back as itself, so the result alone does not tell whether
    // a text exists; Exists does.
    std::string FindText(std::string_view key) const override {
        const auto found = _texts.find(key);
        return found == _texts.end() ? std::string(key) : found->second;
    }
    bool Exists(std::string_view key) const override { return _texts.contains(key); }

private:
    // The transparent comparator lets a string_view be looked up without building a string for it.
    std::map<std::string, std::string, std::less<>> _texts;
};

class TutorialMessage : public Tests::ScreenTest {
protected:
    // The counter is attached before Initialize, so it is in place before the message has anything
    // to show.
    TutorialDialog& Open(int flag, int id) {
        auto* dialog = CanvasHelper::PushCanvasTemplate<TutorialDialog>(&Stack(), ResourcePath::UI::TUTORIAL_DIALOG);
        dialog->Event().OnAfterCloseAnimation.Add({dialog, [this] { ++closed; }});
        dialog->Initialize(flag, id);
        return *dialog;
    }

    static std::string Shown(const TutorialDialog& dialog) {
        return dialog.Object().FindByName("text")->Get<Engine::Text>().Value();
    }

    int closed = 0;
};

TEST_F(TutorialMessage, ReadsItsSentencesInTurnUntilTheFirstMissingKey) {
    // Open(9, 0) reads the keys tutorial_9_0_n from n = 1 upwards. With n = 4 absent it ends after
    // the third, so neither the fifth sentence nor the message with id 1 may appear.
    TextProvider::Register(std::make_unique<TextsWith>(std::map<std::string, std::string, std::less<>>{
        {"tutorial_9_0_1", "First."},
        {"tutorial_9_0_2", "Second."},
        {"tutorial_9_0_3", "Third."},
        {"tutorial_9_0_5", "Never read."},
        {"tutorial_9_1_1", "Another message."},
    }));
    // The last tap destroys the dialog. The Ref then tests false, which a plain pointer could not
    // do, and the loop checks it before asking for the stack.
    const Engine::Ref<TutorialDialog> dialog = &Open(9, 0);
    std::vector<std::string> seen;
    while (dialog && dialog->CanvasStack()) {
        // The wait lets the sentence finish typing: a tap on an unfinished one would only complete
        // it, and the next pass would record the same sentence twice.
        Run("wait 1");
        seen.push_back(Shown(*dialog));
        Run("tap inputFrame");
    }
    EXPECT_THAT(seen, ElementsAre("First.", "Second.", "Third."));
    Run("wait 1");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dialog) << "a read message is destroyed";
}

TEST_F(TutorialMessage, TypesAtItsPaceAndATapFinishesTheSentenceBeforeMovingOn) {
    // 40 characters at 0.025 s each: a second.
    const std::string forty(40, 'x');
    TextProvider::Register(std::make_unique<TextsWith>(
        std::map<std::string, std::string, std::less<>>{{"tutorial_9_0_1", forty}, {"tutorial_9_0_2", "Next."}}));
    TutorialDialog& dialog = Open(9, 0);
    // In 0.8 s no more than 32 of the 40 characters can be typed; the 0.4 s after that carry the
    // time past the full second.
    Run("wait 0.8");
    EXPECT_FALSE(dialog.View().IsFinishedToShowText());
    Run("wait 0.4");
    EXPECT_TRUE(dialog.View().IsFinishedToShowText());

    // A tap on a sentence still typing finishes it and stays on it.
    dialog.View().UpdateText(forty);
    // The text has started again, and 0.25 s are enough for about 10 of the 40 characters, so the
    // tap arrives in the middle of the typing.
    Run("wait 0.25");
    Run("tap inputFrame");
    EXPECT_TRUE(dialog.View().IsFinishedToShowText());
    EXPECT_EQ(Shown(dialog), forty);
    Run("tap inputFrame");
    EXPECT_EQ(Shown(dialog), "Next.");
}

TEST_F(TutorialMessage, IgnoresTheBackKeyAndTapsWhileItCloses) {
    TutorialDialog& dialog = Open(0, 0);
    Run("until TutorialDialog\nback\nwait 0.5");
    EXPECT_EQ(Stack().TopCanvas(), &dialog);

    Run("read");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Stack().HasCanvas());
}

TEST_F(TutorialMessage, ReadWaitsForAMessageAndFailsWithoutOne) {
    // The script command throws where no message comes, so a test that reads one message too many
    // fails instead of running on.
    EXPECT_THROW(Run("read"), std::runtime_error);
}

/// The narrowest screen, in each language.
class MessageInLanguage : public Tests::ScreenTest, public testing::WithParamInterface<std::string> {
protected:
    MessageInLanguage() : ScreenTest({.screen = {360, 800}, .locale = GetParam()}) {}
};

TEST_P(MessageInLanguage, EverySentenceFitsTheBoxOnTheNarrowestScreen) {
    auto* dialog = CanvasHelper::PushCanvasTemplate<TutorialDialog>(&Stack(), ResourcePath::UI::TUTORIAL_DIALOG);
    dialog->Initialize(0, 0);
    Run("until TutorialDialog");
    auto& text = dialog->Object().FindByName("text")->Get<Engine::Text>();
    int sentences = 0;
    // A combination without a first sentence gives no pass, so the ranges may contain gaps. The
    // inner loop stops at the first missing number, as the dialog does.
    for (int flag = 0; flag <= 6; ++flag)
        for (int id = 0; id <= 4; ++id)
            for (int n = 1; TextProvider::Exists(fmt::format("tutorial_{}_{}_{}", flag, id, n)); ++n) {
                const std::string sentence = TextProvider::Find(fmt::format("tutorial_{}_{}_{}", flag, id, n));
                dialog->View().UpdateText(sentence);
                Run("wait 0.05");
                EXPECT_LE(text.LineCount(), 3) << sentence;
                ++sentences;
            }
    // Guards against an empty success: if the keys were not found, the loops above would check
    // nothing and still pass.
    EXPECT_GT(sentences, 25);
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageInLanguage, testing::Values("en", "ja"));

// The template's name is built from both numbers: flag 2 and id 0 give the prefix followed by 2_0.
// A free function has no fixture to ask, so the stack comes from Play.
TutorialGuide& OpenGuide(int flag, int id) {
    auto* guide = CanvasHelper::PushCanvasTemplate<TutorialGuide>(
        Play::FindStack(), fmt::format("{}{}_{}", ResourcePath::UI::TUTORIAL_GUIDE_PREFIX, flag, id));
    return *guide;
}

class TutorialGuideTest : public Tests::ScreenTest {};

TEST_F(TutorialGuideTest, TakesOnePressOfItsButtonAndNothingElse) {
    TutorialGuide& guide = OpenGuide(2, 0);
    int popped = 0;
    guide.Event().OnAfterPoppedFromStack.Add({&guide, [&popped] { ++popped; }});
    Run("until TutorialFocus_2_0\nback\nwait 0.5");
    EXPECT_EQ(Stack().TopCanvas(), &guide) << "the back key leaves it";

    // Two presses in one frame: the first takes it away.
    guide.Button().Button().OnClick.Raise();
    guide.Button().Button().OnClick.Raise();
    // No script runs between the presses and these three checks, so the pop, the disabled button
    // and the emptied handler must come from the press itself and not from a later frame.
    EXPECT_EQ(popped, 1);
    EXPECT_FALSE(guide.Button().Interactable());
    EXPECT_FALSE(guide.Button().OnClicked.IsSet());
    Run("wait 1");
    EXPECT_FALSE(Stack().HasCanvas());
}

TEST_F(TutorialGuideTest, LeavesAMeshAloneWithoutASprite) {
    TutorialGuide& guide = OpenGuide(4, 0);
    Run("until TutorialFocus_4_0");
    auto& focus = guide.Object().FindByName("spotlight")->Get<TutorialFocus>();
    // Without a sprite there are no borders or texture coordinates to build a frame from, so the
    // quad added below has to pass through with its vertex count unchanged.
    focus.Image()->SetSprite(nullptr);
    Engine::UiMesh mesh;
    mesh.AddQuad({{0, 0}, {1, 1}}, {}, Engine::Color(1));
    const std::size_t vertices = mesh.vertices.size();
    focus.ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), vertices);
}

TEST_F(TutorialGuideTest, FramesEverythingButTheSpriteCentre) {
    TutorialGuide& guide = OpenGuide(4, 0);
    Run("until TutorialFocus_4_0");
    auto& focus = guide.Object().FindByName("spotlight")->Get<TutorialFocus>();
    const Engine::Image& image = *focus.Image();
    const Engine::Rect rect = image.RectTransform().LocalRect();
    const Engine::Sprite& sprite = *image.Sprite();

    Engine::UiMesh mesh;
    focus.GenerateSlicedPolygon(mesh, sprite, image);
    // Three nested rectangles, the far one, the image's own and the hole, give 3 × 4 = 12
    // vertices. The two rings between them take 8 triangles each and the hole 2, so 18 triangles.
    // These are assertions because the checks below index up to vertex 11 and step 6 indices back
    // from the end.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    ASSERT_EQ(mesh.indices.size(), 18u * 3);
    const auto at = [&mesh](int index) { return mesh.vertices[static_cast<std::size_t>(index)]; };
    // The far corners, 5000 units out from the centre, take texels by the rectangle's corners.
    EXPECT_EQ(at(0).position, rect.Center() + Engine::Vec2(-5000, -5000));
    EXPECT_EQ(at(11).position, rect.Center() + Engine::Vec2(5000, 5000));
    EXPECT_EQ(at(0).uv, at(2).uv);
    EXPECT_EQ(at(11).uv, at(9).uv);
    // One texel in texture coordinates: 0.01 for a texture 100 pixels wide, where the checks below
    // would then allow a difference of 0.03.
    const Engine::Vec2 texel = 1.0f / sprite.texture->Picture().size.AsVec2();
    EXPECT_NEAR(at(2).uv.x, sprite.OuterUv().min.x, 3 * texel.x);
    EXPECT_NEAR(at(9).uv.y, sprite.OuterUv().max.y, 3 * texel.y);
    // The rectangle's own corners, and the hole inset by the border in sprite pixels.
    EXPECT_EQ(at(2).position, rect.min);
    EXPECT_EQ(at(9).position, rect.max);
    // The border's x and y count from the minimum corner, z and w from the maximum. A rectangle
    // from (0, 0) to (200, 100) with the border (10, 20, 30, 40) has its hole from (10, 20) to
    // (170, 60).
    EXPECT_EQ(at(4).position, rect.min + Engine::Vec2(sprite.border.x, sprite.border.y));
    EXPECT_EQ(at(7).position, rect.max - Engine::Vec2(sprite.border.z, sprite.border.w));
    EXPECT_EQ(at(4).uv, sprite.InnerUv().min);
    EXPECT_EQ(at(7).uv, sprite.InnerUv().max);
    // The last two triangles are the hole.
    EXPECT_THAT(std::vector(mesh.indices.end() - 6, mesh.indices.end()), ElementsAre(4, 7, 5, 4, 6, 7));
    // The generated vertices have to carry the image's colour themselves, or its tint and
    // transparency would be lost.
    for (const Engine::UiVertex& vertex : mesh.vertices)
        EXPECT_EQ(vertex.color, image.Color());
}

/// Every screen size that the game is judged at, with the banner up.
class GuideOnScreen : public Tests::ScreenTest, public testing::WithParamInterface<Engine::Vec2> {
protected:
    // The parameter stays a float vector because the test compares it with positions on the
    // screen; only the screen's own size needs whole pixels.
    GuideOnScreen() : ScreenTest({.screen = {static_cast<int>(GetParam().x), static_cast<int>(GetParam().y)}}) {}
};

TEST_P(GuideOnScreen, LightsExactlyTheButtonToPressAndDimsAllTheRest) {
    Run("wait 3\nexpect Ad");
    // The number is the guide's flag: 2 opens TutorialFocus_2_0, whose button must lie over Home's
    // shark button.
    for (const auto& [id, target] : {std::pair{2, "sharkButtonSlot"}, std::pair{4, "feedButtonSlot"}}) {
        SCOPED_TRACE(target);
        TutorialGuide& guide = OpenGuide(id, 0);
        Run(fmt::format("until TutorialFocus_{}_0", id));
        const Engine::Rect wanted =
            Engine::Stage::SceneRoot().FindByName(target)->Get<Engine::RectTransform>().ScreenBounds();
        const Engine::Rect lit = guide.Object().FindByName("button")->Get<Engine::RectTransform>().ScreenBounds();
        EXPECT_NEAR(lit.Center().x, wanted.Center().x, 0.5f);
        EXPECT_NEAR(lit.Center().y, wanted.Center().y, 0.5f);
        // The copy on the guide must cover the original, but not by much: over a slot 100 pixels
        // wide it has to be wider than 100 and narrower than 150.
        EXPECT_GT(lit.Size().x, wanted.Size().x);
        EXPECT_LT(lit.Size().x, wanted.Size().x * 1.5f);

        // The frame's far corners, in screen pixels, lie beyond every edge of the screen.
        auto& focus = guide.Object().FindByName("spotlight")->Get<TutorialFocus>();
        const Engine::Image& image = *focus.Image();
        Engine::UiMesh mesh;
        focus.GenerateSlicedPolygon(mesh, *image.Sprite(), image);
        const Engine::Rect local = image.RectTransform().LocalRect();
        const Engine::Rect screen = image.RectTransform().ScreenBounds();
        // Pixels per local unit. With a local rectangle from -100 to 100 shown 100 pixels wide the
        // scale is 0.5, and the far corner at -5000 lands (-5000 + 100) × 0.5 = 2450 pixels before
        // the rectangle's edge.
        const Engine::Vec2 scale = screen.Size() / local.Size();
        const auto onScreen = [&](int vertex) {
            return screen.min + (mesh.vertices[static_cast<std::size_t>(vertex)].position - local.min) * scale;
        };
        const Engine::Vec2 size = GetParam();
        EXPECT_TRUE(glm::all(glm::lessThan(onScreen(0), Engine::Vec2(0)))) << onScreen(0).x << ", " << onScreen(0).y;
        EXPECT_TRUE(glm::all(glm::greaterThan(onScreen(11), size))) << onScreen(11).x << ", " << onScreen(11).y;
        // The press removes the guide, so the next pass starts from an empty stack.
        Run("tap button\nwait 1");
        EXPECT_FALSE(Stack().HasCanvas());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuideOnScreen,
                         testing::Values(Engine::Vec2(540, 960), Engine::Vec2(540, 1200), Engine::Vec2(360, 800),
                                         Engine::Vec2(768, 1024)));

} // namespace
} // namespace Vantor
