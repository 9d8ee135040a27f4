#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A cancelled touch was taken away rather than lifted, and must not count as a tap.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels.
    Vec2 position{0};
    /// The movement since the frame before.
    Vec2 delta{0};
};

struct WheelTurn {
    Vec2 position{0};
    /// Positive away from the user.
    float notches = 0;
};

/// One thing done at the keyboard to a text that is being edited.
struct Keystroke {
    enum class Kind {
        Text,
        /// What an input method shows before the player commits it, replacing what it showed before.
        Composition,
        Backspace,
        Delete,
        Enter,
        Left,
        Right,
        Up,
        Down,
        Home,
        End,
        SelectAll,
        Copy,
        Cut,
        Paste,
    };

    Kind kind = Kind::Text;
    std::string text;
    /// A move of the caret extends the selection.
    bool selects = false;
};

/// What the player's hands did in this frame. The host sends events at any time and the game sees them from the next
/// frame on. A touch shows one phase a frame, so even the fastest tap is seen to begin and to end.
class Input : public Service<Input> {
public:
    /// The fingers that are down or were lifted in this frame, oldest first.
    static std::span<const Touch> Touches();
    static bool WasBackPressed();
    /// Claims this frame's press of the back key: code that asks after this sees none.
    static bool TakeBack();
    static std::span<const Keystroke> Keystrokes();
    /// Claims this frame's keystrokes: code that asks after this sees none.
    static void TakeKeystrokes();

    /// Claims this frame's turn of the mouse wheel. A turn that nobody claims becomes a two-finger pinch.
    static std::optional<WheelTurn> TakeWheel();
    static std::optional<WheelTurn> Wheel();

    /// `id` is any number from 0 up that tells the fingers apart.
    static void SendTouch(std::int64_t id, TouchPhase phase, Vec2 position);
    /// Two fingers that land around `center` and move `pixels` further apart (nearer when negative).
    static void SendPinch(Vec2 center, float pixels);
    static void SendWheel(WheelTurn turn);
    static void SendBack();
    static void SendKeystroke(Keystroke keystroke);

private:
    friend class Runtime;

    void BeginFrame();
    /// False when the event has to wait for the next frame.
    bool Apply(const Touch& event);
    void CancelTouches();

    std::deque<Touch> _sentTouches;
    std::vector<Touch> _touches;
    std::optional<WheelTurn> _sentWheel;
    std::optional<WheelTurn> _wheel;
    std::vector<Keystroke> _sentKeystrokes;
    std::vector<Keystroke> _keystrokes;
    bool _sentBack = false;
    bool _back = false;
};

} // namespace Engine
