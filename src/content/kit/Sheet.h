#pragma once

#include "content/kit/Buttons.h"
#include "content/kit/Controls.h"
#include "framework/ui/input/InputBlocker.h"
#include "framework/ui/widgets/WithSound.h"

namespace Vantor {

/// Makes `root` something that a canvas stack can push: a canvas that takes pointers.
void MakeScreen(Engine::Object& root);

struct SheetOptions {
    /// Without one, the screen sets the title itself.
    std::string_view titleKey;
    bool hasCloseButton = true;
    /// For a screen whose class plays no sounds: its animations then do.
    bool soundsInAnimation = false;
};

/// The usual screen: a titled panel, as high as its content, that eases in over the dimmed tank.
class Sheet {
public:
    Sheet(Engine::Object& root, const SheetOptions& options);

    /// The column below the title.
    Engine::Object& Body() const { return _panel; }
    const TextWidget& Title() const { return _title; }
    /// Throws when it has none.
    SafeButton& Close() const;
    /// What lies around the panel.
    InputBlocker& Blocker() const { return _blocker; }

    WindowView::Wiring Window() const;
    /// For the few windows that sound as they open and close.
    WindowViewWithSound::Wiring WindowWithSound() const;
    DialogBoxBaseWithSound::Wiring Dialog() const;

    Engine::Image& AddPicture(std::string_view sprite) const;
    /// Scrolls when the screen has no room for it.
    TextWidget AddParagraph(std::string_view key, std::string name = "paragraph") const;
    ButtonWidget AddButton(std::string name, const ButtonOptions& options) const;
    /// For widgets side by side.
    Engine::Object& AddRow(std::string name) const;

private:
    InputBlocker& _blocker;
    Engine::Object& _panel;
    TextWidget _title;
    Engine::Animator& _animator;
    SafeButton* _close = nullptr;
};

inline Sheet AddSheet(Engine::Object& root, const SheetOptions& options) {
    return {root, options};
}

} // namespace Vantor
