/*
 * Turns a script's gestures into touches, keystrokes, pinches and back presses, and steps the
 * player after each input so that the game gets to handle it. `Tap` adds a lookup by name and a
 * pause, while `RunUntil` sends nothing and steps until the game comes to rest.
 */
#include "play/Gestures.h"

#include "engine/ui/controls/TextField.h"
#include "play/Screens.h"

#include <stdexcept>

namespace Play {
namespace {

using namespace Engine;

void Finger(Player& player, TouchPhase phase, Vec2 point) {
    Input::SendTouch(0, phase, point);
    player.Step();
}

void Strike(Player& player, Keystroke keystroke) {
    if (!TextField::Focused())
        throw std::runtime_error("No text field has the focus");
    Input::SendKeystroke(std::move(keystroke));
    player.Step();
}

} // namespace

void Touch(Player& player, Vec2 point) {
    Finger(player, TouchPhase::Began, point);
    Finger(player, TouchPhase::Ended, point);
}

void Drag(Player& player, Vec2 from, Vec2 to) {
    constexpr int MOVES = 12;
    Finger(player, TouchPhase::Began, from);
    // Move 3 lies a quarter of the way along and move 12 at the end itself. With the touch's start
    // and end that makes 14 frames, about 0.23 s.
    for (int move = 1; move <= MOVES; ++move)
        Finger(player, TouchPhase::Moved, glm::mix(from, to, static_cast<float>(move) / MOVES));
    Finger(player, TouchPhase::Ended, to);
}

void Pinch(Player& player, float pixels) {
    Input::SendPinch(Device::Current().Resolution().AsVec2() * 0.5f, pixels);
    for (int phase = 0; phase < 3; ++phase)
        player.Step();
}

void Back(Player& player) {
    Input::SendBack();
    player.Step();
}

void Tap(Player& player, std::string_view name, int index) {
    Touch(player, FindTouchPoint(name, index));
    player.Wait(0.3);
}

void Type(Player& player, std::string text) {
    Strike(player, {.text = std::move(text)});
}

void Erase(Player& player) {
    Strike(player, {Keystroke::Kind::SelectAll});
    Strike(player, {Keystroke::Kind::Backspace});
}

void RunUntil(Player& player, std::string_view name) {
    // 60 s is 3,600 frames. The resting place is tested before the count, so arriving on the last
    // frame still succeeds.
    for (int frames = Player::FramesIn(60); RestingOn() != name; --frames) {
        if (frames == 0)
            throw std::runtime_error("It has not come to rest there in 60 s");
        player.Step();
    }
}

} // namespace Play
