/*
 * Buffers what the host sends and releases it to the game in BeginFrame. Keystrokes and the back
 * key are handed over whole, whereas touch events go through Apply one by one until one has to
 * wait. That one holds back all behind it, which keeps them in order. A wheel turn left unclaimed
 * re-enters as sent touches.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr float PINCH_PIXELS_PER_NOTCH = 48;
/// How far apart the fingers of a made-up pinch are at their nearest.
constexpr float PINCH_GAP = 8;

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

} // namespace

std::span<const Touch> Input::Touches() {
    return Current()._touches;
}

bool Input::WasBackPressed() {
    return Current()._back;
}

bool Input::TakeBack() {
    return std::exchange(Current()._back, false);
}

std::span<const Keystroke> Input::Keystrokes() {
    return Current()._keystrokes;
}

void Input::TakeKeystrokes() {
    Current()._keystrokes.clear();
}

std::optional<WheelTurn> Input::TakeWheel() {
    return std::exchange(Current()._wheel, std::nullopt);
}

std::optional<WheelTurn> Input::Wheel() {
    return Current()._wheel;
}

void Input::SendTouch(std::int64_t id, TouchPhase phase, Vec2 position) {
    Current()._sentTouches.push_back({.id = id, .phase = phase, .position = position});
}

void Input::SendPinch(Vec2 center, float pixels) {
    const auto sendPair = [center](TouchPhase phase, float distance) {
        // Negative ids cannot clash with those of real fingers, which count from 0.
        SendTouch(-1, phase, center - Vec2(distance / 2, 0));
        SendTouch(-2, phase, center + Vec2(distance / 2, 0));
    };
    // Closing fingers start far enough apart to finish at the gap: -48 pixels goes from 56 to 8,
    // and 48 goes from 8 to 56.
    const float start = PINCH_GAP + std::max(0.0f, -pixels);
    sendPair(TouchPhase::Began, start);
    sendPair(TouchPhase::Moved, start + pixels);
    sendPair(TouchPhase::Cancelled, start + pixels);
}

void Input::SendWheel(WheelTurn turn) {
    auto& sent = Current()._sentWheel;
    // Turns sent before the next hand-over add up, at the latest position.
    sent = {.position = turn.position, .notches = turn.notches + (sent ? sent->notches : 0)};
}

void Input::SendBack() {
    Current()._sentBack = true;
}

void Input::SendKeystroke(Keystroke keystroke) {
    Current()._sentKeystrokes.push_back(std::move(keystroke));
}

void Input::BeginFrame() {
    _keystrokes = std::exchange(_sentKeystrokes, {});
    _back = std::exchange(_sentBack, false);

    // Must come before _wheel is refilled: what is left here is the previous turn, which the game
    // has had its chance to claim.
    if (const auto unclaimed = TakeWheel())
        SendPinch(unclaimed->position, unclaimed->notches * PINCH_PIXELS_PER_NOTCH);
    // A pinch takes three frames. Turns add up meanwhile, so a spinning wheel builds no backlog.
    if (_sentTouches.empty())
        _wheel = std::exchange(_sentWheel, std::nullopt);

    // Lifted touches have been shown for their frame. The others return to Stationary, which lets
    // Apply give them a new phase.
    std::erase_if(_touches, IsLifted);
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {0, 0};
    }
    while (!_sentTouches.empty() && Apply(_sentTouches.front()))
        _sentTouches.pop_front();
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(_touches, event.id, &Touch::id);
    if (touch == _touches.end()) {
        if (event.phase == TouchPhase::Began)
            _touches.push_back(event);
        // Used up without effect unless it began a touch, so late moves and lifts of a finger
        // already cancelled are ignored.
        return true;
    }

    // Moves within one frame merge: steps of (3, 0) and (4, 0) show as one delta of (7, 0).
    const bool movesOn = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
    if (touch->phase != TouchPhase::Stationary && !movesOn)
        return false;
    if (event.phase == TouchPhase::Began) { // Its lift was lost: end the old touch first.
        touch->phase = TouchPhase::Cancelled;
        // The Began stays queued. In the next frame the cancelled touch is erased, and the event
        // then opens a new one.
        return false;
    }
    touch->phase = event.phase;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

// Drops events not yet seen and queues a cancel for each finger still down, which the game sees
// after the next BeginFrame.
void Input::CancelTouches() {
    _sentTouches.clear();
    for (const Touch& touch : _touches)
        if (!IsLifted(touch))
            SendTouch(touch.id, TouchPhase::Cancelled, touch.position);
}

} // namespace Engine
