#include "desktop/window/Window.h"

#include "desktop/system/Environment.h"
#include "desktop/window/Letterbox.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <stdexcept>
#include <vector>

namespace Desktop {
namespace {

constexpr float USUAL_DPI = 96;
constexpr int USUAL_REFRESH_RATE = 60;
/// How much freed memory the heap may keep at its top before it gives any back to the system.
constexpr int KEPT_FREE_MEMORY = 32 << 20;

/// Only the drivers that have a display to try: the others complain on standard error, or run unseen.
std::string DisplayDrivers() {
    std::vector<std::string_view> drivers;
    if (Environment::Variable("DISPLAY"))
        drivers.push_back("x11");
    if (Environment::Variable("WAYLAND_DISPLAY"))
        drivers.push_back("wayland");
    if (drivers.empty())
        throw std::runtime_error("No display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return fmt::to_string(fmt::join(drivers, ","));
}

/// Whether SDL's video driver shows its windows on a display, which the offscreen and dummy drivers do not.
bool IsOnDisplay(std::string_view driver) {
    return driver != "offscreen" && driver != "dummy";
}

Engine::Size FreeDisplaySize() {
    SDL_Rect bounds{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

template <class T>
T* RequireGl(T* made) {
    if (!made)
        throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
    return made;
}

SDL_Window* OpenWindow(Engine::Size size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return RequireGl(SDL_CreateWindow("Korrino", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                      size.height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

} // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    }
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("No display to open a window on: {}", SDL_GetError()));
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (kind == Kind::OnDisplay && !IsOnDisplay(driver)) {
        SDL_Quit();
        throw std::runtime_error(fmt::format("No display to open a window on: the video driver is \"{}\"", driver));
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Kind kind, std::optional<Engine::Size> size)
    : _video(kind), _screenSize(size.value_or(PortraitSizeFor(FreeDisplaySize()))),
      _window(OpenWindow(_screenSize), SDL_DestroyWindow),
      _context(RequireGl(SDL_GL_CreateContext(_window.get())), SDL_GL_DeleteContext) {
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput(); // It starts out on, and an input method would then take the keys.
    // A software renderer takes the bins of a frame's triangles from the heap, a megabyte or two, and frees them once
    // the frame is drawn. The heap would hand that memory back to the system at once, and every frame would fault it
    // in again: a twentieth of the main thread's time. The memory is the frame's to reuse, not a leak.
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE_MEMORY);
}

float Window::Dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr);
    return dpi >= 48 && dpi <= 1000 ? dpi : USUAL_DPI; // Projectors and virtual displays report nonsense.
}

Engine::GraphicsTier Window::GraphicsTier() const {
    return _renderer.IsSoftware() ? Engine::GraphicsTier::Middle : Engine::GraphicsTier::Top;
}

std::chrono::nanoseconds Window::RefreshInterval() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    const std::chrono::nanoseconds second = std::chrono::seconds(1);
    return second / (mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE);
}

Engine::Vec2 Window::ToScreen(Engine::Vec2 fraction) const {
    const Engine::Viewport area = PictureArea();
    const Engine::Vec2 onSurface = Engine::Vec2(fraction.x, 1 - fraction.y) * SurfaceSize().AsVec2();
    const Engine::Vec2 inPicture = (onSurface - Engine::Vec2(area.x, area.y)) / area.size.AsVec2();
    return inPicture * Engine::Device::Current().Resolution().AsVec2();
}

Engine::Size Window::Size() const {
    Engine::Size size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

Engine::FrameStats Window::Draw() {
    // An enlarged window is drawn at its own size, to stay sharp, less whatever the game has taken off the resolution.
    const Engine::Viewport area = PictureArea();
    const Engine::Size resolution = Engine::Device::Current().Resolution();
    return _renderer.Draw(SurfaceSize(), area,
                          {std::max(1, area.size.width * resolution.width / _screenSize.width),
                           std::max(1, area.size.height * resolution.height / _screenSize.height)});
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

Engine::Size Window::SurfaceSize() const {
    Engine::Size size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

Engine::Viewport Window::PictureArea() const {
    return Letterbox(_screenSize, SurfaceSize());
}

void ShowFailure(const std::string& message) {
    if (!Environment::Variable("DISPLAY") && !Environment::Variable("WAYLAND_DISPLAY"))
        return;
    // Without a video driver of its own, the message box looks for other programs to show it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return;
    // A driver set to draw off the display, as SDL_VIDEODRIVER may ask, has no box to show, and SDL's fails in it.
    if (IsOnDisplay(SDL_GetCurrentVideoDriver()))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Korrino", message.c_str(), nullptr);
    SDL_Quit();
}

} // namespace Desktop
