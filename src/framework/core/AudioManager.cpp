/*
 * Plays music on two looping sources that take turns, and effects on a third. The user's volumes
 * go to the mixer and fades to the sources' own volumes, so neither overwrites the other.
 * `OnCreate` has to run first, as it makes the sources that the rest dereference.
 */
#include "framework/core/AudioManager.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "framework/core/Providers.h"

#include <algorithm>
#include <cmath>

namespace Vantor {
namespace {

using namespace Engine;

constexpr Tween FADE{.seconds = 1};

/// From -80 to 0.
float ToDecibels(float volume) {
    // The lower bound keeps the logarithm finite: 0.0001 gives -80, and 0.5 about -6.
    return 20 * std::log10(std::clamp(volume, 0.0001f, 1.0f));
}

} // namespace

void AudioManager::OnCreate() {
    SingletonComponent::OnCreate();
    for (AudioSource*& source : _audioSourceBgm)
        source = &Object().Add<AudioSource>(AudioSource::Options{.group = _mixer->Group(BGM_GROUP), .loops = true});
    OtherAudioSourceBGM().SetEnabled(false);
    _audioSourceSe = &Object().Add<AudioSource>(AudioSource::Options{.group = _mixer->Group(SE_GROUP)});
}

void AudioManager::ApplySettings() {
    UpdateBgmVolume(AudioSettingProvider::BgmVolume());
    UpdateSeVolume(AudioSettingProvider::SeVolume());
}

void AudioManager::UpdateBgmVolume(float volume) {
    _mixer->SetDecibels(BGM_VOLUME_PARAMETER, ToDecibels(volume));
}

void AudioManager::UpdateSeVolume(float volume) {
    // The mixer only goes down to -80 decibels, so silence needs a flag of its own.
    _muteSe = volume <= 0;
    _mixer->SetDecibels(SE_VOLUME_PARAMETER, ToDecibels(volume));
}

void AudioManager::PlaySE(std::string_view pathInResources) {
    // Checked before the lookup, so that a muted effect is not even loaded.
    if (!_muteSe && !pathInResources.empty())
        PlaySE(_cache.GetOrLoadFromResources(pathInResources), 1);
}

void AudioManager::PlaySE(const std::shared_ptr<AudioClip>& se, float pitch) {
    if (!_muteSe && se)
        _audioSourceSe->PlayOneShot(se, pitch);
}

void AudioManager::PlayBGM(std::string_view pathInResources) {
    if (!pathInResources.empty())
        PlayBGM(_cache.GetOrLoadFromResources(pathInResources));
}

void AudioManager::PlayBGM(const std::shared_ptr<AudioClip>& audio) {
    AudioSource& outgoing = CurrentAudioSourceBGM();
    AudioSource& incoming = OtherAudioSourceBGM();
    if (!audio || (outgoing.Clip() && outgoing.Clip()->Name() == audio->Name()))
        return;

    // Swapped before `FadeBGM`, which raises whichever source is current. The two references were
    // bound earlier and keep their meaning.
    _bgmSourceIndex = 1 - _bgmSourceIndex;
    outgoing.SetVolume(1);
    incoming.SetVolume(0);
    // An earlier fade may have left this source disabled.
    incoming.SetEnabled(true);
    incoming.Play(audio);
    FadeBGM(1);
}

void AudioManager::FadeBGM(float volume) {
    // Fixed starting points make each step depend on progress alone: from 0.4 to 1, halfway is
    // 0.7.
    const float currentStart = CurrentAudioSourceBGM().Volume();
    const float otherStart = OtherAudioSourceBGM().Volume();
    const auto apply = [=, this](float progress) {
        CurrentAudioSourceBGM().SetVolume(std::lerp(currentStart, volume, progress));
        OtherAudioSourceBGM().SetVolume(otherStart * (1 - progress));
        if (progress == 1)
            OtherAudioSourceBGM().SetEnabled(false);
    };
    // Two fades running at once would both set these volumes.
    StopBGMRoutine();
    _bgmRoutine = StartRoutine(FADE.Run({this, apply}));
}

} // namespace Vantor
