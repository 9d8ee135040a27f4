/*
 * Sends the sounds of dialogs, buttons and animation events through one helper to the audio
 * manager, and stays silent while there is no manager.
 */
#include "framework/ui/widgets/UiSounds.h"

#include "engine/core/Object.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/AudioManager.h"

namespace Vantor {
namespace {

void Play(const Sound& clip) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySE(clip, 1);
}

} // namespace

void PlayOpenSound(const DialogSoundSetting* setting) {
    if (setting)
        Play(setting->OpenSE());
}

void PlayCloseSound(const DialogSoundSetting* setting) {
    if (setting)
        Play(setting->CloseSE());
}

void ButtonSound::OnCreate() {
    // Without a setting no handler is added, so the handler itself can use the setting unchecked.
    if (_setting)
        Object().Get<Engine::Button>().OnClick.Add({this, [this] { Play(_setting->SE()); }});
}

void AudioAnimationEventReceiver::PlaySE(const Sound& clip) const {
    Play(clip);
}

} // namespace Vantor
