#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/AudioCache.h"
#include "framework/core/SingletonComponent.h"

#include <array>
#include <memory>
#include <string_view>

namespace Vantor {

/// Plays the music and the sound effects. An empty path, a path without a clip and a null clip are ignored.
class AudioManager final : public SingletonComponent<AudioManager> {
public:
    static constexpr char BGM_GROUP[] = "BGM";
    static constexpr char SE_GROUP[] = "SE";
    static constexpr char BGM_VOLUME_PARAMETER[] = "bgm_volume";
    static constexpr char SE_VOLUME_PARAMETER[] = "se_volume";

    struct Wiring {
        /// Has the groups and the parameters named above.
        std::shared_ptr<Engine::AudioMixer> mixer;
    };

    explicit AudioManager(Wiring wiring) : _mixer(std::move(wiring.mixer)) {}

    Engine::AudioSource& CurrentAudioSourceBGM() const { return *_audioSourceBgm[_bgmSourceIndex]; }

    /// Takes both volumes from `AudioSettingProvider`.
    void ApplySettings();
    /// 0 to 1. The music plays on at any level.
    void UpdateBgmVolume(float volume);
    /// 0 to 1. At 0, effects are dropped.
    void UpdateSeVolume(float volume);

    void PlaySE(std::string_view pathInResources);
    /// In spite of its name, `pitch` scales the volume.
    void PlaySE(const std::shared_ptr<Engine::AudioClip>& se, float pitch);

    /// Cross-fades to the track, unless one of that name is the current one.
    void PlayBGM(std::string_view pathInResources);
    void PlayBGM(const std::shared_ptr<Engine::AudioClip>& audio);
    void FadeOutBGM() { FadeBGM(0); }
    void FadeInBGM() { FadeBGM(1); }
    void PauseBGM() { CurrentAudioSourceBGM().Pause(); }
    void ResumeBGM() { CurrentAudioSourceBGM().Resume(); }

private:
    void OnCreate() override;
    void OnStart() override { ApplySettings(); }

    Engine::AudioSource& OtherAudioSourceBGM() const { return *_audioSourceBgm[1 - _bgmSourceIndex]; }
    /// Takes the current source to `volume` and the other one to silence, each from where it is.
    void FadeBGM(float volume);
    void StopBGMRoutine() { _bgmRoutine.Stop(); }

    std::shared_ptr<Engine::AudioMixer> _mixer;
    std::array<Engine::AudioSource*, 2> _audioSourceBgm{};
    int _bgmSourceIndex = 0;
    Engine::AudioSource* _audioSourceSe = nullptr;
    Engine::Handle _bgmRoutine;
    bool _muteSe = false;
    AudioCache _cache;
};

} // namespace Vantor
