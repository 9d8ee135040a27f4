#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <string>

namespace Engine {

/// Text entry. What is typed while it is open arrives through `Input::Keystrokes`.
class Keyboard : public Service<Keyboard> {
public:
    virtual ~Keyboard() = default;

    /// `field` is where the text is on the screen, so that an input method can keep clear of it.
    /// May be called again while it is open.
    virtual void Open(Rect field) = 0;
    virtual void Close() = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

} // namespace Engine
