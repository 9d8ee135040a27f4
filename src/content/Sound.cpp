/*
 * Builds the audio manager with a mixer of two groups, music and effects, whenever its template is
 * instantiated.
 */
#include "content/Sound.h"

#include "engine/core/Template.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ResourcePath.h"

namespace Vantor {
namespace {

using namespace Engine;

void BuildAudioManager(Object& root) {
    // Each group's volume parameter must be the one AudioManager uses for that group, hence the
    // shared constants.
    const std::vector<AudioMixerGroup> groups = {
        {.name = AudioManager::BGM_GROUP, .volumeParameter = AudioManager::BGM_VOLUME_PARAMETER},
        {.name = AudioManager::SE_GROUP, .volumeParameter = AudioManager::SE_VOLUME_PARAMETER},
    };
    root.Add<AudioManager>(AudioManager::Wiring{.mixer = std::make_shared<AudioMixer>(groups)});
}

} // namespace

void RegisterSound() {
    Template::Register(ResourcePath::UI::AUDIO_MANAGER, BuildAudioManager);
}

} // namespace Vantor
