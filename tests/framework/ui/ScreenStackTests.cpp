/*
 * Takes screens through their life on the stack, from push and opening through input to pop,
 * closing and destruction, and checks what is reported on the way. Hooks, events, clicks and
 * message box results append words to one shared `journal`, so a test can compare their order and
 * number. An animated shop window with a presenter and a plain screen without animation serve as
 * the subjects. Many checks depend on the moment, so tests choose between touching at once and
 * scripts that wait.
 */
#include "content/kit/Motion.h"
#include "engine/core/Scenes.h"
#include "framework/ui/input/SafeUserInput.h"
#include "framework/ui/scene/SceneTransition.h"
#include "framework/ui/stack/BaseWindow.h"
#include "framework/ui/stack/CanvasSubAnimation.h"
#include "support/Microphone.h"
#include "support/ScreenTest.h"

namespace Vantor {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

// Empties the list while reading it, so the next check sees just what came after this one.
std::vector<std::string> TakeJournal() {
    return std::exchange(journal, {});
}

Callback<> Note(std::string entry, Owner owner = Owner::None()) {
    return {owner, [entry] { journal.push_back(entry); }};
}

/// A shop with one thing to buy, after a question.
class ShopPresenter final : public WindowPresenter {
public:
    ShopPresenter(SafeButton& buy, SafeButton& close) : _buy(buy), _close(close) {}

    // Off by default, so that tests about clicks find no hook entries among the answers.
    bool notesHooks = false;

private:
    void OnCreate() override {
        _buy.OnClicked.Set({this, [this] { OpenMessageBoxOkCancel("Buy?", Note("ok", this), Note("cancel", this)); }});
        _close.OnClicked.Set({this, &ShopPresenter::OnReceiveBackKeyEvent});
    }
    void OnReceiveBackKeyEvent() override { RemoveFromStack(); }

    void Hook(const std::string& name) {
        // The suffix shows whether the presenter has already lost its stack when a hook runs.
        if (notesHooks)
            journal.push_back(fmt::format("hook {}{}", name, CanvasStack() ? "" : " (no stack)"));
    }
    void OnCanvasEventBeforePushToStack() override { Hook("before push"); }
    void OnCanvasEventAfterPushToStack() override { Hook("after push"); }
    void OnCanvasEventOpenAnimationFinished() override { Hook("opened"); }
    void OnCanvasEventInvalidateInput() override { Hook("invalidate"); }
    void OnCanvasEventBeforePoppedFromStack() override { Hook("before pop"); }
    void OnCanvasEventAfterPoppedFromStack() override { Hook("after pop"); }
    void OnCanvasEventCloseAnimationFinished() override { Hook("closed"); }

    SafeButton& _buy;
    SafeButton& _close;
};

using Shop = BaseWindow<ShopPresenter, WindowViewWithSound>;

Template ShopTemplate(Shop::Wiring wiring = {}) {
    return {"Shop", [wiring](Object& root) {
                const Sheet sheet = AddSheet(root, {});
                for (int row = 0; row < 4; ++row) // Puts the button where no box covers it.
                    sheet.AddPicture("pictures/coin");
                root.Add<ShopPresenter>(sheet.AddButton("buyButton", {}), sheet.Close());
                root.Add<WindowViewWithSound>(sheet.WindowWithSound());
                root.Add<Shop>(wiring);
            }};
}

/// A screen with no animation.
Template PlainTemplate(int sortOrderOffset = 0) {
    return {"Plain", [sortOrderOffset](Object& root) {
                MakeScreen(root);
                root.Add<StackableCanvas>(StackableCanvas::Wiring{.sortOrderOffset = sortOrderOffset});
            }};
}

void NoteEvents(StackableCanvas& screen) {
    StackableCanvasEvent& event = screen.Event();
    event.OnBeforePushedToStack.Add(Note("before push"));
    event.OnAfterPushedToStack.Add(Note("after push"));
    event.OnAfterOpenAnimation.Add(Note("opened"));
    event.OnBeforePoppedFromStack.Add(Note("before pop"));
    event.OnAfterPoppedFromStack.Add(Note("after pop"));
    event.OnAfterCloseAnimation.Add(Note("closed"));
    event.OnBeforeDestroyed.Add(Note("before destroy"));
    event.OnAfterDestroyed.Add(Note("after destroy"));
}

class Screens : public Tests::ScreenTest {
protected:
    // Returns once the window has opened; tests that need it half open push the template
    // themselves.
    Shop& OpenShop(Shop::Wiring wiring = {}) {
        Shop& shop = *Scene().PushCanvasTemplate<Shop>(ShopTemplate(wiring));
        Run("until Shop");
        return shop;
    }

    /// With no wait after it.
    void Touch(std::string_view name) { Play::Touch(player, Play::FindTouchPoint(name, 0)); }
};

TEST_F(Screens, HooksAndEventsComeInPairsFromPushToDestruction) {
    const auto noteStack = [](const char* what) {
        return Callback<std::type_index, CanvasStack&>(Owner::None(), [what](std::type_index type, CanvasStack&) {
            journal.push_back(type == typeid(Shop) ? what : "another class");
        });
    };
    Stack().OnStackPushed.Add(noteStack("stack pushed"));
    Stack().OnStackPopped.Add(noteStack("stack popped"));
    // Instantiated before it is pushed, so that hooks and events are connected before the first of
    // them fires. The Ref turns empty when the window is destroyed, which the last line tests.
    const Ref shop = ShopTemplate().Instantiate().Get<Shop>();
    shop->Presenter().notesHooks = true;
    NoteEvents(*shop);

    CanvasHelper::PushCanvas(&Stack(), *shop);
    // These five come within the push itself, before a frame has run; a hook goes ahead of its
    // event.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("hook before push", "before push", "hook after push", "after push", "stack pushed"));
    Run("wait 0.15");
    EXPECT_TRUE(Stack().IsCanvasAnimating() && journal.empty());
    Run("until Shop");
    EXPECT_THAT(TakeJournal(), ElementsAre("hook opened", "opened"));
    EXPECT_FALSE(Stack().IsCanvasAnimating() || shop->View().Animator()->IsEnabled());

    Touch("closeButton");
    // The window leaves the stack at the touch; its close animation plays afterwards.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("hook invalidate", "hook before pop", "before pop", "hook after pop", "after pop"));
    EXPECT_FALSE(Stack().HasCanvas() || shop->RemoveFromStack() || shop->GraphicRaycaster()->IsEnabled());
    Run("until Home");
    // By now the presenter has no stack. The stack's own event comes last, after destruction, and
    // passes the class of the window, not the window.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("hook closed (no stack)", "closed", "before destroy", "after destroy", "stack popped"));
    EXPECT_FALSE(shop);
}

TEST_F(Screens, EachIsSortedAboveTheTopOneAndSwallowsWhatLiesBelow) {
    const int base = OpenShop().SortingOrder();
    // Taken while the button is still uncovered, to touch the same spot later.
    const Vec2 buy = Play::FindTouchPoint("buyButton", 0);
    StackableCanvas& middle = Stack().PushTemplate(PlainTemplate());
    StackableCanvas& top = Stack().PushTemplate(PlainTemplate(5));
    EXPECT_EQ(middle.SortingOrder(), base + 10);
    // A screen goes 10 above the top one, plus its own offset: 10 + 10 + 5 = 25.
    EXPECT_EQ(top.SortingOrder(), base + 25);

    middle.RemoveFromStack();
    Run("wait 0.3");
    Play::Touch(player, buy);
    // Had the touch got through to the button, a message box would be listed as well.
    EXPECT_EQ(Run("screens"), "Shop\nPlain\n");

    NoteEvents(top);
    EXPECT_EQ(Stack().Swap(&top, nullptr, true), nullptr);
    const Ref swapped = Stack().SwapTemplate(&top, PlainTemplate(), true);
    // Below the new screen is the shop again, so it gets base + 10, where the old one had base +
    // 25.
    EXPECT_EQ(swapped->SortingOrder(), base + 10);
    const Ref clone = Scene().PushCanvas(*swapped);
    EXPECT_NE(clone.Get(), swapped.Get());

    NoteEvents(*clone);
    Stack().Clear();
    Run("wait 0.1");
    EXPECT_FALSE(swapped || clone || Stack().HasCanvas());
    // Neither the screen swapped out nor the clone removed by Clear reports a pop, a close or its
    // destruction.
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Screens, ASubAnimationPlaysAlongWithoutBeingWaitedFor) {
    Animator* animator = nullptr;
    StackableCanvas& screen =
        Stack().PushTemplate({"Plain", [&](Object& root) {
                                  MakeScreen(root);
                                  Object& part = AddRect(root, "part");
                                  animator = &AddFade(part, {.showSeconds = 0.5f});
                                  root.Add<StackableCanvas>(StackableCanvas::Wiring{
                                      .subAnimations = {&part.Add<CanvasSubAnimation>(*animator)}});
                              }});
    // The screen itself has no animation and is at rest at once, while the part's half second is
    // still running.
    EXPECT_FALSE(Stack().IsCanvasAnimating());
    Run("wait 0.4");
    EXPECT_TRUE(animator->IsEnabled());
    Run("wait 0.2");
    EXPECT_FALSE(animator->IsEnabled());
    screen.RemoveFromStack();
    // Removing the screen puts the part into its close state at once, before another frame.
    EXPECT_EQ(animator->CurrentState().fullPathHash, AnimationKey::UI::CLOSE);
}

TEST_F(Screens, OneClickShutsEveryButtonForAFifthOfASecondButNotItsSound) {
    OpenSheet([](const Sheet& sheet) {
        for (const char* name : {"a", "b"})
            sheet.AddButton(name, {}).button.OnClicked.Set(Note(name));
        sheet.Blocker().OnClicked.Set(Note("outside"));
    });
    Touch("a"); // A touch takes two frames, so the next clicks come 6, 10 and 12 frames after this one.
    Run("wait 0.06");
    Tests::Microphone microphone;
    Touch("b");
    EXPECT_GT(Tests::Peak(microphone.Record(0.2)), 0.01);
    // The point 5, 5 lies on the blocker, so buttons and the area outside the sheet share one
    // guard.
    Run("wait 0.03\ntouch 5 5");
    EXPECT_THAT(TakeJournal(), ElementsAre("a"));
    Touch("b");
    EXPECT_THAT(TakeJournal(), ElementsAre("b")) << "the refused clicks must not have extended the guard";
}

TEST_F(Screens, ATapBesideAWindowIsItsBackKeyButADragOrATapOnItIsNot) {
    // Beside it at the top, where no banner lies.
    OpenShop({.enableBackByTouchOutside = false});
    // The option stops the tap outside, not the back key: the window is still listed after the
    // touch and gone after the key.
    EXPECT_EQ(Run("touch 5 955\nscreens\nback\nuntil Home"), "Shop\n");
    OpenShop();
    // The drag begins and ends beside the window, so it is the movement that rules it out; the tap
    // lands on the window.
    EXPECT_EQ(Run("drag 5 955 5 655\ntouch 270 480\nscreens"), "Shop\n");
    Run("touch 5 955\nuntil Home");
}

TEST_F(Screens, TheBackKeyGoesToTheTopScreenAtRestAndOtherwiseToTheScene) {
    OpenShop();
    Run("tap buyButton\nback\nwait 0.21\nback");
    EXPECT_THAT(TakeJournal(), ElementsAre("cancel"));
    EXPECT_EQ(Run("screens"), "Shop\n") << "the second press came within a quarter of a second";
    EXPECT_EQ(Run("back\nscreens\nuntil Home"), "");

    // Not waited for: while the window is opening, the key goes to the scene, which puts up its
    // own question about quitting.
    Scene().PushCanvasTemplate<Shop>(ShopTemplate());
    EXPECT_EQ(Run("wait 0.1\nback\nscreens"), "Shop\nMessageBoxOkCancel\n");
    EXPECT_EQ(Run("until MessageBoxOkCancel\ntap okButton"), "quit\n");
}

TEST_F(Screens, ABoxAnswersOnceAndOnlyAfterItHasOpenedAndClosed) {
    const Ref box = Scene().OpenMessageBoxOk("Title", "Body", Note("ok"));
    Run("wait 0.05");
    // Still opening after 0.05 seconds, the box takes no answer.
    Touch("okButton");
    EXPECT_FALSE(box->IsOkPushed());

    box->SetCanInvokeOkByBackKey(false);
    EXPECT_EQ(Run("until MessageBoxOk\nexpect Title\nback\nscreens"), "MessageBoxOk\n");
    Touch("okButton");
    // The answer is fixed at the touch, but its callback waits until the box has closed.
    EXPECT_TRUE(box->IsOkPushed() && journal.empty());
    Run("until Home");
    EXPECT_THAT(TakeJournal(), ElementsAre("ok"));

    Scene().OpenMessageBoxOk("By the back key", Note("ok"));
    Run("until MessageBoxOk\nback\nuntil Home");
    // Close withdraws the question without an answer, so the one "ok" comes from the box before,
    // which the back key confirmed.
    Scene().OpenMessageBoxOkCancel("Withdrawn", Note("ok"), Note("cancel"))->Close();
    Run("until Home");
    EXPECT_THAT(TakeJournal(), ElementsAre("ok"));
}

TEST_F(Screens, AClosingBoxSwallowsTapsUntilItsResultHasRun) {
    OpenShop();
    const Vec2 buy = Play::FindTouchPoint("buyButton", 0);
    Run("tap buyButton");
    Touch("okButton");
    // Touches the button again and again while the box closes; the limit of 30 ends the test if
    // the result doesn't come.
    for (int tap = 0; journal.empty(); ++tap) {
        ASSERT_LT(tap, 30);
        SafeUserInput::SetLastClickedAt(0); // The click guard must not be what saves it.
        Play::Touch(player, buy);
        ASSERT_EQ(Run("screens"), "Shop\n");
    }
    EXPECT_EQ(Run("until Shop\ntap buyButton\nscreens"), "Shop\nMessageBoxOkCancel\n");
}

TEST_F(Screens, AWindowThatHasLeftItsStackOpensNothingAndIgnoresResults) {
    Shop& shop = OpenShop();
    Run("tap buyButton");
    Touch("okButton");
    Run("wait 0.1");
    shop.RemoveFromStack(); // It is still closing, and so still alive, when the box's result is due.
    // A presenter whose window is off the stack gets null instead of a new screen. The ok pressed
    // earlier is dropped too, so the journal stays empty.
    EXPECT_EQ(shop.Presenter().OpenMessageBoxOkWithKey("msg_confirm", {}), nullptr);
    EXPECT_EQ(shop.Presenter().PushCanvasTemplate<Shop>(ShopTemplate()), nullptr);
    Run("until Home");
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Screens, AResultThatThrowsDoesNotLeaveItsBoxInTheWay) {
    Scene().OpenMessageBoxOk("Body", {Owner::None(), [] { throw std::runtime_error("oops"); }});
    EXPECT_THROW(Run("until MessageBoxOk\ntap okButton"), std::runtime_error);
    // Reaching Home shows that the box was removed although its callback threw.
    Run("until Home");
}

TEST_F(Screens, OpeningAndClosingSound) {
    Tests::Microphone microphone;
    const std::function<StackableCanvas*()> openers[] = {
        [] { return Scene().PushCanvasTemplate<Shop>(ShopTemplate()); },
        [] { return Scene().OpenMessageBoxOk("Body", {}); },
    };
    for (const auto& open : openers) {
        // Silence first, so that the next sound must come from opening this screen.
        EXPECT_FALSE(Hears(microphone));
        StackableCanvas* screen = open();
        EXPECT_TRUE(Hears(microphone));
        screen->RemoveFromStack();
        EXPECT_TRUE(Hears(microphone));
    }
}

TEST_F(Screens, ATransitionCoversTheSceneForItsLeastTimeAndCallsBackWhenItHasPlayedOut) {
    SceneTransition& transition = *SceneTransition::Instance();
    // Looked up under the kept root because a loading view outlives the scene it covers.
    const auto loadingViews = [] { return Stage::KeptRoot().FindAll<SceneLoadingView>().size(); };
    const Ref shop = OpenShop();
    const Vec2 close = Play::FindTouchPoint("closeButton", 0);

    const double start = Time::Now();
    transition.TransitionScene("Home", Note("first"));
    // A transition is already running, so this request and its callback are dropped.
    transition.TransitionScene("Launcher", Note("ignored"));
    Run("wait 0.1");
    Play::Touch(player, close);
    EXPECT_EQ(Run("screens"), "Shop\n");
    // The window dies with the old scene, so its Ref tells when the scene was replaced; five
    // seconds bound the wait.
    while (shop && Time::Now() < start + 5)
        player.Step();
    EXPECT_NEAR(Time::Now() - start, Theme::SCENE_FADE_SECONDS + 0.5 + 0.03, 0.03);

    transition.TransitionScene("Home", Note("second"));
    // The first transition is still playing out when the second begins, so both views exist and
    // the first callback is still due. After 0.3 seconds one view has gone and its callback has
    // run.
    EXPECT_TRUE(loadingViews() == 2 && journal.empty());
    Run("wait 0.3");
    EXPECT_TRUE(loadingViews() == 1 && journal.size() == 1);
    Run("until Home");
    EXPECT_THAT(journal, ElementsAre("first", "second"));
}

} // namespace
} // namespace Vantor
