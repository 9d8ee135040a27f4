#pragma once

#include "desktop/Host.h"
#include "desktop/window/Window.h"

union SDL_Event;

namespace Desktop {

/// Plays the game in its window in real time. The mouse is a finger, Escape the back key, and minimising the pause.
class WindowLoop {
public:
    WindowLoop(Window& window, Host& host) : _window(window), _host(host) {}

    /// Returns when the game quits, the window is closed or the process is asked to end; the game is paused by then.
    void Run();

    void Handle(const SDL_Event& event);

private:
    void HandleWindowEvent(int kind);
    Engine::Vec2 MouseAt(int x, int y) const;

    Window& _window;
    Host& _host;
    bool _isClosing = false;
};

} // namespace Desktop
