/*
 * Raises the clicks of three Home buttons behind an open message box, then taps the same buttons
 * once the box is gone and waits for the window that belongs to each.
 */
#include "engine/core/Stage.h"
#include "home/ShopTest.h"

namespace Vantor {
namespace {

class ShopButtons : public Tests::ShopTest {};

TEST_F(ShopButtons, EachOpensItsWindowOnlyWhileNoOtherScreenIsOpen) {
    for (const auto& [button, window] : {std::pair{"sharkButton", "SharkShopDialog"},
                                         {"feedButton", "FeedShopDialog"},
                                         {"areaButton", "AreaSelectDialog"}}) {
        SCOPED_TRACE(button);
        Run("tell Hello\nuntil MessageBoxOk");
        // Raising the handler directly bypasses touch input, so the handler itself has to refuse.
        Engine::Stage::SceneRoot().FindByName(button)->Get<SafeButton>().OnClicked.Raise();
        Run("wait 0.5");
        EXPECT_THAT(Play::OpenScreens(), testing::ElementsAre("MessageBoxOk"));

        Run(fmt::format("tap okButton\nuntil Home\ntap {}\nuntil {}\nback\nuntil Home\nwait 0.5", button, window));
    }
}

} // namespace
} // namespace Vantor
