/*
 * Drives the game from SDL's event queue and a steady clock. Each pass of `Run` drains the events
 * through `Handle`, steps the host by the time since the last pass, shows the previous frame and
 * draws the next. Pointer positions pass through the window's `ToScreen` on their way to `Input`.
 * Window events act through the host's pause, which the loop reads before and after handling
 * events.
 */
#include "desktop/window/WindowLoop.h"

#include <SDL.h>

#include <map>
#include <thread>

namespace Desktop {
namespace {

using Engine::Input;
using Engine::Keystroke;
using Engine::TouchPhase;
using Clock = std::chrono::steady_clock;

// Touch fingers are sent as their SDL id plus 1, so finger 0 becomes 1 and cannot be taken for the
// mouse.
constexpr std::int64_t MOUSE_FINGER = 0;
/// A signal does not always wake a wait for events, so a paused game looks up this often.
constexpr int PAUSED_WAIT_MS = 250;

TouchPhase PhaseOf(const SDL_TouchFingerEvent& finger) {
    if (finger.type == SDL_FINGERMOTION)
        return TouchPhase::Moved;
    return finger.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Ended;
}

void SendKey(const SDL_KeyboardEvent& key) {
    using enum Keystroke::Kind;
    static const std::map<SDL_Keycode, Keystroke::Kind> PLAIN = {
        {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete}, {SDLK_RETURN, Enter}, {SDLK_KP_ENTER, Enter},
        {SDLK_LEFT, Left},           {SDLK_RIGHT, Right},   {SDLK_UP, Up},        {SDLK_DOWN, Down},
        {SDLK_HOME, Home},           {SDLK_END, End}};
    static const std::map<SDL_Keycode, Keystroke::Kind> WITH_CONTROL = {
        {SDLK_a, SelectAll}, {SDLK_c, Copy}, {SDLK_x, Cut}, {SDLK_v, Paste}};

    // With Control held only the second table counts, so Ctrl+Left sends nothing, while Shift+Left
    // sends `Left` with `selects` set. Escape is in neither table and so works with both; a held
    // key goes back once.
    const auto& kinds = key.keysym.mod & KMOD_CTRL ? WITH_CONTROL : PLAIN;
    if (const auto kind = kinds.find(key.keysym.sym); kind != kinds.end())
        Input::SendKeystroke({.kind = kind->second, .selects = (key.keysym.mod & KMOD_SHIFT) != 0});
    else if (key.keysym.sym == SDLK_ESCAPE && !key.repeat)
        Input::SendBack();
}

} // namespace

void WindowLoop::Run() {
    Clock::time_point lastFrame = Clock::now();
    // Each frame's logic runs while the renderer fills in the frame before, which is shown after it.
    bool drawn = false;
    const auto present = [&] {
        if (std::exchange(drawn, false))
            _window.Present();
    };
    while (!_isClosing && !_host.WantsToQuit()) {
        if (_host.IsPaused()) {
            present();
            // The null event leaves what woke the wait in the queue, for the poll below to handle.
            SDL_WaitEventTimeout(nullptr, PAUSED_WAIT_MS);
            // Keeps the time spent paused out of the next step.
            lastFrame = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        // The events just handled may have paused or resumed the game, so it is asked again before
        // stepping.
        if (_host.IsPaused())
            continue;

        // One reading ends the last step and starts this pass's sleep, so work counts toward the
        // interval: at 16 ms, the sleep ends 15.5 ms from here.
        const Clock::time_point now = Clock::now();
        _host.Step(now - std::exchange(lastFrame, now));
        present();
        _window.Draw();
        drawn = true;
        // Where presenting does not wait for the display. A little short, so as not to miss a refresh where it does.
        std::this_thread::sleep_until(now + _window.RefreshInterval() * 31 / 32);
    }
    present();
    _host.SetPaused(true);
}

void WindowLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // Also SIGTERM and SIGINT.
        _isClosing = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::SendTouch(MOUSE_FINGER, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                             MouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Motion without the left button is hovering, which a finger cannot do.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::SendTouch(MOUSE_FINGER, TouchPhase::Moved, MouseAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.preciseY != 0)
            Input::SendWheel({MouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        Input::SendTouch(MOUSE_FINGER + 1 + event.tfinger.fingerId, PhaseOf(event.tfinger),
                         _window.ToScreen({event.tfinger.x, event.tfinger.y}));
        break;
    case SDL_KEYDOWN:
        SendKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::SendKeystroke({.text = event.text.text});
        break;
    case SDL_TEXTEDITING:
        Input::SendKeystroke({Keystroke::Kind::Composition, event.edit.text});
        break;
    case SDL_TEXTEDITING_EXT: // One that is too long for the event; its text is ours to free.
        Input::SendKeystroke({Keystroke::Kind::Composition, event.editExt.text});
        SDL_free(event.editExt.text);
        break;
    default:
        break;
    }
}

void WindowLoop::HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN)
        _host.SetPaused(true);
    else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN)
        _host.SetPaused(false);
}

// Half a unit is added to aim at the pixel's middle: in a window 400 wide, x from 0 to 399 gives
// 0.00125 to 0.99875, never quite an edge.
Engine::Vec2 WindowLoop::MouseAt(int x, int y) const {
    return _window.ToScreen((Engine::Vec2(x, y) + 0.5f) / _window.Size().AsVec2());
}

} // namespace Desktop
