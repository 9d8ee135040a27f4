#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace Engine {
class AudioClip;
}

// Wherever a setting or a clip is null, there is silence.
namespace Vantor {

using Sound = std::shared_ptr<Engine::AudioClip>;

class DialogSoundSetting {
public:
    DialogSoundSetting(Sound seOpen, Sound seClose) : _seOpen(std::move(seOpen)), _closeOpen(std::move(seClose)) {}

    const Sound& OpenSE() const { return _seOpen; }
    const Sound& CloseSE() const { return _closeOpen; }

private:
    Sound _seOpen;
    Sound _closeOpen;
};

class ButtonSoundSetting {
public:
    explicit ButtonSoundSetting(Sound se) : _se(std::move(se)) {}

    const Sound& SE() const { return _se; }

private:
    Sound _se;
};

void PlayOpenSound(const DialogSoundSetting* setting);
void PlayCloseSound(const DialogSoundSetting* setting);

/// Sounds for every click of the button beside it, also one that the click guard refuses.
class ButtonSound final : public Engine::Component {
public:
    explicit ButtonSound(std::shared_ptr<const ButtonSoundSetting> setting) : _setting(std::move(setting)) {}

private:
    void OnCreate() override;

    std::shared_ptr<const ButtonSoundSetting> _setting;
};

/// For the events of the animator beside it.
class AudioAnimationEventReceiver final : public Engine::Component {
public:
    void PlaySE(const Sound& clip) const;
};

/// For the events of the animator beside it.
class DialogSoundAnimationReceiver final : public Engine::Component {
public:
    explicit DialogSoundAnimationReceiver(std::shared_ptr<const DialogSoundSetting> seSetting)
        : _seSetting(std::move(seSetting)) {}

    void PlayOpenSE() const { PlayOpenSound(_seSetting.get()); }
    void PlayCloseSE() const { PlayCloseSound(_seSetting.get()); }

private:
    std::shared_ptr<const DialogSoundSetting> _seSetting;
};

} // namespace Vantor
