// The game in a real window, played with a real mouse and keyboard. These need an X server of their own, in whose
// window they move the pointer and type: programs/RealWindow.test.sh gives them one and runs them, and nothing else
// should, since they take over the display's pointer.

#include "content/Game.h"
#include "data/user/UserSharkData.h"
#include "desktop/system/Process.h"
#include "desktop/window/WindowLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Stage.h"
#include "engine/services/Device.h"
#include "engine/ui/controls/TextField.h"
#include "home/focus/SharkFocusScreenInput.h"
#include "play/PreparedSave.h"
#include "play/Screens.h"
#include "play/SharkTap.h"
#include "support/GameTest.h"
#include "support/Saves.h"
#include "world/CameraController.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

#include <SDL.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>

namespace Desktop {
namespace {

using namespace Engine;

class RealWindow : public Tests::GameTest {
protected:
    RealWindow() {
        Play::WritePreparedSave(Tests::AFTER_TUTORIAL, START_TIME);
        Vantor::StartGame();
        RunUntil("Home");
        // Without a window manager, the keys go to the window under the pointer.
        Xdotool({"mousemove", "--window", "%1", "10", "10", "windowfocus", "%1"});
    }

    /// Runs xdotool on the game's window, which is %1 in `actions`, and hands the game what the X server sent. The
    /// game's clock stands still meanwhile, so that nothing moves away from under the pointer.
    void Xdotool(std::vector<std::string> actions) {
        std::vector<std::string> arguments = {"xdotool", "search", "--sync", "--name", "^Korrino$"};
        arguments.insert(arguments.end(), actions.begin(), actions.end());
        ASSERT_EQ(Process::Run(std::move(arguments)), 0) << fmt::format("xdotool {}", fmt::join(actions, " "));
        SDL_Event event;
        ASSERT_TRUE(SDL_WaitEventTimeout(&event, 10'000)) << "nothing came of it";
        // And the rest of it: xdotool has sent everything by the time it ends, so a pause means that all has come.
        do
            loop.Handle(event);
        while (SDL_WaitEventTimeout(&event, 300));
    }

    /// A point of the game's screen, in pixels from the lower left, as a point of the window from its top left.
    std::vector<std::string> At(Vec2 point) const {
        const Vec2 screen = Device::Current().Resolution().AsVec2();
        const Vec2 size = window.Size().AsVec2();
        return {"mousemove", "--window", "%1", std::to_string(static_cast<int>(point.x / screen.x * size.x)),
                std::to_string(static_cast<int>((1 - point.y / screen.y) * size.y))};
    }

    std::vector<std::string> ClickOn(std::string_view name) const { return ClickAt(Play::FindTouchPoint(name, 0)); }

    std::vector<std::string> ClickAt(Vec2 point) const {
        std::vector<std::string> actions = At(point);
        actions.insert(actions.end(), {"click", "1"});
        return actions;
    }

    /// Frames, each after the events that came, until the screen at rest is `name`; at most a minute of game time.
    void RunUntil(std::string_view name) {
        for (int frame = 0; Play::RestingOn() != name; ++frame) {
            ASSERT_LT(frame, 3600) << "still on " << Play::RestingOn() << " instead of " << name;
            Frame();
        }
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            Frame();
    }

    void Frame() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            loop.Handle(event);
        Step();
    }

    /// One finger along the points, a frame each, as the driver's drags go.
    void FingerDrag(const std::vector<Vec2>& points) {
        for (std::size_t index = 0; index < points.size(); ++index) {
            const TouchPhase phase = index == 0                   ? TouchPhase::Began
                                     : index + 1 == points.size() ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            Input::SendTouch(0, phase, points[index]);
            Frame();
        }
    }

    Window window{Window::Kind::OnDisplay, Size{540, 960}};
    WindowLoop loop{window, host};
};

Vec3 LookTarget() {
    return Vantor::GameService::CameraController().LookTarget().Position();
}

TEST_F(RealWindow, DISABLED_EscapeIsTheBackKeyAClickATapAndADragAFingersDrag) {
    Xdotool({"key", "Escape"});
    RunUntil("MessageBoxOkCancel");
    Xdotool(ClickOn("cancelButton"));
    RunUntil("Home");

    // Across the tank with the mouse; then a finger back and across again, which must end where the mouse did.
    std::vector<Vec2> path;
    for (int step = 0; step <= 12; ++step)
        path.emplace_back(400 - 20 * step, 600);
    std::vector<std::string> drag = At(path.front());
    drag.insert(drag.end(), {"mousedown", "1"});
    for (const Vec2 point : path) {
        const std::vector<std::string> move = At(point);
        drag.insert(drag.end(), move.begin(), move.end());
    }
    drag.insert(drag.end(), {"mouseup", "1"});
    Xdotool(drag);
    Frames(30);
    const Vec3 byMouse = LookTarget();
    FingerDrag({path.rbegin(), path.rend()});
    Frames(30);
    EXPECT_GT(glm::distance(LookTarget(), byMouse), 10) << "the view did not turn";
    FingerDrag(path);
    Frames(30);
    EXPECT_LT(glm::distance(LookTarget(), byMouse), 0.5f) << "a finger turned it otherwise";

    Xdotool({"key", "Escape"});
    RunUntil("MessageBoxOkCancel");
    Xdotool(ClickOn("okButton"));
    Frames(60);
    EXPECT_TRUE(host.WantsToQuit());
}

TEST_F(RealWindow, DISABLED_TheWheelIsAPinchAndTheKeyboardTypes) {
    const Vantor::SharkView& shark = *Vantor::GameService::SharkManager().Sharks().front();
    std::optional<Vec2> onShark;
    for (int frame = 0; !(onShark = Play::FindSharkTouchPoint(shark)); ++frame) {
        ASSERT_LT(frame, 3600) << "the shark never came into view";
        Frame();
    }
    Xdotool(ClickAt(*onShark));
    RunUntil("SharkFocusDialog");

    // One notch away from the player spreads two fingers by 48 pixels, and brings the camera nearer.
    const auto& focus = Engine::Stage::Root().FindByName("touchArea")->Get<Vantor::SharkFocusScreenInput>();
    const float far = focus.OffsetZ();
    Xdotool({"click", "4"});
    Frames(10);
    const float wheeled = focus.OffsetZ() - far;
    EXPECT_GT(wheeled, 0) << "not nearer";
    Input::SendPinch(Device::Current().Resolution().AsVec2() * 0.5f, 48);
    Frames(10);
    const float pinched = focus.OffsetZ() - far - wheeled;
    EXPECT_NEAR(pinched, wheeled, 0.3f * wheeled) << "fingers moved it otherwise";

    Xdotool(ClickOn("nameButton"));
    RunUntil("NameInputDialog");
    Xdotool(ClickOn("inputField"));
    Xdotool({"key", "ctrl+a", "type", "Finn"});
    Xdotool({"key", "BackSpace"});
    Frames(2);
    EXPECT_EQ(TextField::Focused() ? TextField::Focused()->Value() : "", "Fin");
    Xdotool(ClickOn("okButton"));
    RunUntil("SharkFocusDialog");
    EXPECT_EQ(shark.SharkData()->Name(), "Fin");

    Xdotool({"key", "Escape"});
    RunUntil("Home");
}

} // namespace
} // namespace Desktop
