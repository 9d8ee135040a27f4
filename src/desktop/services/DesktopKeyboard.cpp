/*
 * Places the system's text input over the field being edited, and passes clipboard text to and
 * from SDL.
 */
#include "desktop/services/DesktopKeyboard.h"

#include "desktop/window/Letterbox.h"
#include "engine/core/Numeric.h"
#include "engine/services/Device.h"

#include <SDL.h>

#include <memory>

namespace Desktop {

void DesktopKeyboard::Open(Engine::Rect field) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window)
        return;
    Engine::Size windowSize;
    SDL_GetWindowSize(window, &windowSize.width, &windowSize.height);
    const Engine::Size screen = Engine::Device::Current().Resolution();
    const Engine::Viewport picture = Letterbox(screen, windowSize);
    const Engine::Vec2 scale = picture.size.AsVec2() / screen.AsVec2();

    using Engine::Truncate;
    // The field's y grows upwards and SDL's downwards, so its upper edge, max.y, gives the top. In
    // a window 520 high, with the picture 20 above the bottom and a scale of 0.5, a max.y of 960
    // gives 520 - 20 - 480 = 20.
    const SDL_Rect inWindow{.x = picture.x + Truncate(field.min.x * scale.x),
                            .y = windowSize.height - picture.y - Truncate(field.max.y * scale.y),
                            .w = Truncate(field.Size().x * scale.x),
                            .h = Truncate(field.Size().y * scale.y)};
    SDL_SetTextInputRect(&inWindow);
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

void DesktopKeyboard::Close() {
    SDL_StopTextInput();
}

std::string DesktopKeyboard::Clipboard() const {
    // SDL's copy has to be released with SDL_free, which happens after the returned string is
    // built.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopKeyboard::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace Desktop
