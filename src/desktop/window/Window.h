#pragma once

#include "desktop/services/DesktopDevice.h"
#include "engine/render/Renderer.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Desktop {

/// The phone's screen: a window with an OpenGL ES 3 context. When it is resized, the picture is scaled and letterboxed.
class Window {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Without a size it is the largest portrait window that suits the display.
    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    Window(Kind kind, std::optional<Engine::Size> size);

    /// The size it was opened at.
    Engine::Size ScreenSize() const { return _screenSize; }
    /// Never 0.
    float Dpi() const;
    Engine::GraphicsTier GraphicsTier() const;
    std::chrono::nanoseconds RefreshInterval() const;

    /// From a point of the window, as fractions of its size from the top left, to the game's screen pixels.
    Engine::Vec2 ToScreen(Engine::Vec2 fraction) const;
    /// In the units of mouse events.
    Engine::Size Size() const;

    Engine::FrameStats Draw();
    /// Shows what was drawn.
    void Present();
    /// Waits until what was drawn is complete.
    void Finish() const { _renderer.Finish(); }
    /// What was drawn and not yet presented, without the bars.
    Engine::Bitmap ReadPicture() const { return _renderer.ReadScreen(PictureArea()); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Engine::Size SurfaceSize() const;
    Engine::Viewport PictureArea() const;

    Video _video;
    Engine::Size _screenSize;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    Engine::Renderer _renderer;
};

/// Tells the player why the game cannot start or go on, in a window of its own, and waits until it is closed: a player
/// who started the game from the desktop sees no standard error. Where there is no display, it shows nothing.
void ShowFailure(const std::string& message);

} // namespace Desktop
