#pragma once

#include "content/kit/Elements.h"
#include "framework/ui/input/SafeButton.h"

namespace Vantor {

enum class Look {
    /// The one thing that the screen is for.
    Primary,
    Secondary,
    /// Earns or spends points.
    Points,
    Warning,
};

struct ButtonOptions {
    std::string_view textKey;
    /// Optional: a sprite to the left of the caption.
    std::string_view icon;
    Look look = Look::Secondary;
    Placement placement = Placement::Band(0.5f, Theme::BUTTON_HEIGHT);
};

struct ButtonWidget {
    SafeButton& button;
    Engine::Image& face;
    /// Named after the button, with "Text" appended.
    TextWidget caption;

    operator SafeButton&() const { return button; }
};

// Every button sounds, gives way under a finger, and turns grey while it is not interactable.

ButtonWidget AddButton(Engine::Object& parent, std::string name, const ButtonOptions& options);
/// A round button that shows only an icon.
SafeButton& AddIconButton(Engine::Object& parent, std::string name, std::string_view icon, const Placement& placement,
                          Look look = Look::Secondary);

} // namespace Vantor
