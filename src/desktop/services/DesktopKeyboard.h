#pragma once

#include "engine/services/Keyboard.h"

namespace Desktop {

/// Text entry through the window's input method, and the desktop's clipboard. Without a window it does nothing.
class DesktopKeyboard final : public Engine::Keyboard {
public:
    void Open(Engine::Rect field) override;
    void Close() override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
};

} // namespace Desktop
