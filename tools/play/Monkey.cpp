/*
 * Plays the game at random, looking for escaped exceptions, broken positions and dead ends. Each
 * round picks one action by weighted chance, carries it out through the gestures, then checks the
 * positions and records where the game rests. Actions enter a short journal as they are made, so
 * that a failure can say what led up to it. The random choices share one generator seeded by the
 * run, so adding or removing a draw changes the later ones.
 */
#include "play/Monkey.h"

#include "desktop/services/HouseAdNetwork.h"
#include "engine/core/Object.h"
#include "engine/core/Stage.h"
#include "engine/services/Application.h"
#include "engine/services/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "play/Gestures.h"
#include "play/Screens.h"

#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <random>
#include <set>
#include <stdexcept>

namespace Play {
namespace {

using namespace Engine;

/// A failure that already names the last actions.
class MonkeyFailure final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Takes the game's requests to quit and drops them, passing all else to the application it covers.
class QuitCatcher final : public Application {
public:
    explicit QuitCatcher(Application& covered) : _covered(covered) {}

    const AppSettings& Settings() const override { return _covered.Settings(); }
    std::filesystem::path PersistentDataPath() const override { return _covered.PersistentDataPath(); }
    void OpenUrl(std::string_view url) override { _covered.OpenUrl(url); }
    // Counted for the closing summary and not passed on.
    void Quit() override { ++quits; }
    void QuitWithFailure() override { _covered.QuitWithFailure(); }

    int quits = 0;

private:
    Application& _covered;
};

/// What a restless player would type, in both scripts and with the odd line break.
constexpr std::string_view TEXTS[] = {
    "a", "Finn", "サメ太郎", "🦈🦈", "  ", "x\ny", "0123456789012345678901234567890"};

class Ape {
public:
    Ape(Player& player, std::uint32_t seed) : _player(player), _random(seed) {}

    void Act() {
        // One roll picks the action, and each limit less the one before is its chance in percent:
        // drags take 52 to 61, so 10%. Waiting gets the rest, 87 to 99, or 13%.
        const int roll = Draw(0, 99);
        if (roll < 45)
            TapControl();
        else if (roll < 52)
            TouchAt("touch", RandomPoint());
        else if (roll < 62)
            DragSomewhere();
        else if (roll < 66)
            PinchSome();
        else if (roll < 71)
            TypeText();
        else if (roll < 79)
            PressBack();
        else if (roll < 82)
            PauseAWhile();
        else if (roll < 87)
            JumpClock();
        else
            Wait(Draw(1, 300) / 100.0);
        CheckPositions();
        if (const std::string resting = RestingOn(); !resting.empty())
            seen.insert(resting);
    }

    /// Throws when it cannot get there in a minute and a half of game time.
    void BackToHome() {
        // Null when another kind of ad network is in use; the ad branch is then skipped.
        auto* network = dynamic_cast<Desktop::HouseAdNetwork*>(&AdNetwork::Current());
        for (int attempt = 0; attempt < 300; ++attempt) {
            const std::string resting = RestingOn();
            if (resting == "Home")
                return;
            if (network && network->FullScreenFace()) {
                if (!TouchNamed(network->FullScreenFace()->Object(), "closeButton"))
                    _player.Wait(0.3);
            } else if (!resting.empty() && InTutorial()) {
                // The tutorial ignores the back key: the way on is to do as it says, and to say yes to what it asks.
                for (const char* name : {"okButton", "inputFrame", "button", "purchaseButton", "feedButton"})
                    if (TouchNamed(Stage::SceneRoot(), name))
                        break;
            } else if (!resting.empty()) {
                // Kept to tell whether the back key did anything. If the screens and the resting
                // place are both unchanged, a button is pressed instead: close, then cancel, and
                // ok only when neither of those can be reached.
                const std::vector<std::string> before = OpenScreens();
                PressBack();
                _player.Wait(0.3);
                // Some screens make the player choose.
                if (OpenScreens() == before && RestingOn() == resting)
                    for (const char* name : {"closeButton", "cancelButton", "okButton"})
                        if (TouchNamed(Stage::SceneRoot(), name))
                            break;
            } else {
                _player.Wait(0.3);
            }
            CheckPositions();
        }
        Fail(fmt::format("There is no way back to Home from [{}]", fmt::join(OpenScreens(), ", ")));
    }

    /// Where it has come to rest.
    std::set<std::string> seen;

    [[noreturn]] void Fail(std::string_view problem) const {
        throw MonkeyFailure(fmt::format("{}\n  The last actions: {}", problem, fmt::join(_journal, "; ")));
    }

private:
    // Counts entries, not actions: a tap on a control notes its wait too, so 24 entries can be as
    // few as 12 actions.
    static constexpr std::size_t JOURNAL = 24;

    static bool InTutorial() {
        return std::ranges::any_of(OpenScreens(), [](const std::string& name) { return name.starts_with("Tutorial"); });
    }

    // Both ends can come up, so callers pass the last index and not the size.
    int Draw(int least, int most) { return std::uniform_int_distribution(least, most)(_random); }

    // Call it before the action itself, or an action that throws would be missing from the
    // failure's list.
    void Note(std::string entry) {
        _journal.push_back(std::move(entry));
        if (_journal.size() > JOURNAL)
            _journal.pop_front();
    }

    Vec2 RandomPoint() {
        const Size screen = Device::Current().Resolution();
        return {static_cast<float>(Draw(0, screen.width - 1)), static_cast<float>(Draw(0, screen.height - 1))};
    }

    void TouchAt(std::string entry, Vec2 point) {
        Note(std::move(entry));
        Touch(_player, point);
    }

    /// Often so soon that what it opened is still moving.
    void Wait(double seconds) {
        Note(fmt::format("wait {:.2f}", seconds));
        _player.Wait(seconds);
    }

    /// The controls that a touch on their centre would reach now.
    static std::vector<Object*> LiveControls() {
        // These are bare pointers: use them before the next step, in which the game may destroy
        // the objects.
        std::vector<Object*> live;
        const auto reachable = [&](Object& object) {
            const RectTransform* rect = object.Find<RectTransform>();
            if (!object.IsActiveInHierarchy() || !rect)
                return;
            // The hit must lie within the control itself. If it belongs to a panel covering the
            // control's centre, the control is left out.
            const Graphic* hit = Canvas::Raycast(rect->ScreenBounds().Center());
            if (hit && hit->Object().IsWithin(object))
                live.push_back(&object);
        };
        for (Button* button : Stage::Root().FindAll<Button>())
            if (button->IsInteractable())
                reachable(button->Object());
        for (TextField* field : Stage::Root().FindAll<TextField>())
            reachable(field->Object());
        return live;
    }

    void TapControl() {
        const std::vector<Object*> live = LiveControls();
        // With an empty list the index below would be drawn from 0 to -1, so a random touch takes
        // its place.
        if (live.empty())
            return TouchAt("touch", RandomPoint());
        Object& control = *live[static_cast<std::size_t>(Draw(0, static_cast<int>(live.size()) - 1))];
        TouchAt("tap " + control.Name(), control.Get<RectTransform>().ScreenBounds().Center());
        Wait(Draw(0, 60) / 100.0);
    }

    // Touches the first active object of that name whose centre can be hit, passing over covered
    // namesakes. Returns false, with nothing sent and no frame run, if there is none.
    bool TouchNamed(Object& root, std::string_view name) {
        for (RectTransform* rect : root.FindAll<RectTransform>()) {
            if (rect->Object().Name() != name || !rect->IsActive())
                continue;
            const Vec2 point = rect->ScreenBounds().Center();
            const Graphic* hit = Canvas::Raycast(point);
            if (hit && hit->Object().IsWithin(rect->Object())) {
                TouchAt(fmt::format("tap {}", name), point);
                _player.Wait(0.3);
                return true;
            }
        }
        return false;
    }

    void PressBack() {
        Note("back");
        Back(_player);
    }

    void PinchSome() {
        const int pixels = Draw(-300, 300);
        Note(fmt::format("pinch {}", pixels));
        Pinch(_player, static_cast<float>(pixels));
    }

    void DragSomewhere() {
        const Vec2 from = RandomPoint();
        // Half the drags go to a random point; the other half move at most 40 pixels along each
        // axis.
        const Vec2 to = Draw(0, 1) ? RandomPoint() : from + Vec2(Draw(-40, 40), Draw(-40, 40));
        Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        Drag(_player, from, to);
    }

    void TypeText() {
        // Typing without a focused field would throw, so the turn goes to a tap, which may focus
        // one for later.
        if (!TextField::Focused())
            return TapControl();
        if (Draw(0, 3) == 0) {
            Note("erase");
            return Erase(_player);
        }
        const std::string_view text = TEXTS[static_cast<std::size_t>(Draw(0, static_cast<int>(std::size(TEXTS)) - 1))];
        Note(fmt::format("type \"{}\"", text));
        Type(_player, std::string(text));
    }

    // The player's clock keeps moving during the pause, for up to 2 s, so the game resumes at a
    // later time. The resume is noted first because `SetPaused` can throw.
    void PauseAWhile() {
        Note("pause");
        _player.SetPaused(true);
        _player.Wait(Draw(0, 200) / 100.0);
        Note("resume");
        _player.SetPaused(false);
    }

    void JumpClock() {
        constexpr int LONGEST_HOURS = 4 * 24;
        // The hours and the remainder have signs of their own: -2 h and +1800 s make -5400. The
        // furthest jump is 96 * 3600 + 3599 = 349,199 s, a second short of 97 hours.
        const std::int64_t seconds = std::int64_t{Draw(-LONGEST_HOURS, LONGEST_HOURS)} * 3600 + Draw(-3599, 3599);
        Note(fmt::format("clock {:+}", seconds));
        _player.Clock().Set(_player.Clock().UnixTime() + seconds);
    }

    void CheckPositions() const {
        // A `std::function`, because the lambda calls itself. It walks the tree from the root
        // without skipping inactive objects, and fails at the first position with a NaN or an
        // infinity.
        const std::function<void(const Object&)> check = [&](const Object& object) {
            const Vec3 position = object.Transform().Position();
            if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
                Fail(fmt::format("{} is at ({}, {}, {})", object.Name(), position.x, position.y, position.z));
            for (const auto& child : object.Children())
                check(*child);
        };
        check(Stage::Root());
    }

    Player& _player;
    std::mt19937 _random;
    std::deque<std::string> _journal;
};

} // namespace

void Monkey(Player& player, int count) {
    // A count of 600 goes home after 250, after 500 and at the end. With 500, the final call finds
    // the game at Home already and returns at once.
    constexpr int HOME_EVERY = 250;
    QuitCatcher quitCatcher(Application::Current());
    // Declared outside the try, so that the handler below can still reach the journal.
    Ape ape(player, player.Seed());
    try {
        for (int action = 1; action <= count; ++action) {
            ape.Act();
            if (action % HOME_EVERY == 0)
                ape.BackToHome();
        }
        ape.BackToHome();
    } catch (const MonkeyFailure&) {
        // This failure already carries the journal, and `Fail` would list the actions twice. Its
        // handler has to come before the one for `std::exception`, its base.
        throw;
    } catch (const std::exception& error) {
        ape.Fail(error.what());
    }
    player.Output() << fmt::format("monkey: {} actions, {} quits ignored, came to rest on {}\n", count,
                                   quitCatcher.quits, fmt::join(ape.seen, ", "));
}

} // namespace Play
