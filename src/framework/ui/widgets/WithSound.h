#pragma once

#include "framework/ui/dialogs/DialogBoxBase.h"
#include "framework/ui/stack/WindowView.h"
#include "framework/ui/widgets/UiSounds.h"

namespace Vantor {

/// Adds a sound to the opening and the closing of a dialog or a window's view. The sounds delay nothing.
template <std::derived_from<IStackableCanvasAnimation> Base>
class WithSound : public Base {
public:
    struct Wiring : Base::Wiring {
        std::shared_ptr<const DialogSoundSetting> seSetting;
    };

    explicit WithSound(const Wiring& wiring) : Base(wiring), _seSetting(wiring.seSetting) {}

    void PlayOpenAnimation(Engine::Callback<> onFinished) override {
        Base::PlayOpenAnimation(std::move(onFinished));
        PlayOpenSound(_seSetting.get());
    }

    void PlayCloseAnimation(Engine::Callback<> onFinished) override {
        Base::PlayCloseAnimation(std::move(onFinished));
        PlayCloseSound(_seSetting.get());
    }

private:
    std::shared_ptr<const DialogSoundSetting> _seSetting;
};

using DialogBoxBaseWithSound = WithSound<DialogBoxBase>;
using WindowViewWithSound = WithSound<WindowView>;

} // namespace Vantor
