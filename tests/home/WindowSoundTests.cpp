/*
 * Opens and closes a table of windows one after another, with a microphone listening, and compares
 * what is heard with the table. The windows are pushed and removed by code, so that a sound can
 * come only from the window and not from a tap.
 */
#include "framework/core/ResourcePath.h"
#include "home/areaselect/AreaSelectDialog.h"
#include "home/feed/FeedShopDialog.h"
#include "home/focus/SharkFocusDialog.h"
#include "home/rewards/VideoRewardDialog.h"
#include "home/settings/SettingDialog.h"
#include "home/sharkshop/SharkShopDialog.h"
#include "home/tutorial/TutorialDialog.h"
#include "support/Microphone.h"
#include "support/ScreenTest.h"
#include "world/GameService.h"
#include "world/SharkManager.h"

namespace Vantor {
namespace {

namespace UI = ResourcePath::UI;

/// Pushes a window as Home does, but without the tap, whose click would be heard too.
template <class T>
std::function<StackableCanvas*()> Opener(std::string_view path, std::function<void(T&)> initialize) {
    // The returned function keeps the view of the path and not its characters, so these must
    // outlive it. Nothing is pushed until it is called.
    return [path, initialize] {
        T& window = *Engine::Stage::SceneRoot().Get<ScenePresenter>().PushCanvasTemplate<T>(path);
        initialize(window);
        return &window;
    };
}

struct Window {
    std::string_view name;
    std::function<StackableCanvas*()> open;
    bool sounds;
};

using WindowSounds = Tests::ScreenTest;

TEST_F(WindowSounds, OnlyTheSettingsTheVideoAndTheTutorialsMessagesSoundAsTheyOpenAndClose) {
    const Window windows[] = {
        {"shark shop", Opener<SharkShopDialog>(UI::SHARK_SHOP_DIALOG, &SharkShopDialog::Initialize), false},
        {"feed shop", Opener<FeedShopDialog>(UI::FEED_SHOP_DIALOG, [](auto& shop) { shop.Initialize(0); }), false},
        {"areas", Opener<AreaSelectDialog>(UI::AREA_SELECT_DIALOG, &AreaSelectDialog::Initialize), false},
        {"close-up",
         Opener<SharkFocusDialog>(UI::SHARK_FOCUS_DIALOG,
                                  [](auto& focus) { focus.Initialize(*GameService::SharkManager().Sharks().at(0)); }),
         false},
        {"video", Opener<VideoRewardDialog>(UI::VIDEO_REWARD_DIALOG, &VideoRewardDialog::Initialize), true},
        {"tutorial message",
         Opener<TutorialDialog>(UI::TUTORIAL_DIALOG, [](auto& message) { message.Initialize(6, 0); }), true},
        // Last, since closing it lets an interstitial through.
        {"settings", Opener<SettingDialog>(UI::SETTING_DIALOG, &SettingDialog::Initialize), true},
    };
    Tests::Microphone microphone;
    // It must be quiet at the start, or a sound left over from before would be taken for the first
    // window's.
    ASSERT_FALSE(Hears(microphone));
    for (const Window& window : windows) {
        StackableCanvas* screen = window.open();
        EXPECT_EQ(Hears(microphone), window.sounds) << "opening the " << window.name;
        // Removes the window directly, since its close button would click.
        screen->RemoveFromStack();
        EXPECT_EQ(Hears(microphone), window.sounds) << "closing the " << window.name;
    }
}

} // namespace
} // namespace Vantor
