#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace Engine {

class Voice;

/// Plays one clip, and any number of one-shots over it, through a mixer group. It sounds only while it is active:
/// deactivating it ends all that it was playing.
class AudioSource final : public Component {
public:
    struct Options {
        std::shared_ptr<const AudioMixerGroup> group;
        /// Applies to the clip, never to one-shots.
        bool loops = false;
    };

    explicit AudioSource(Options options) : _options(std::move(options)) {}

    /// The one last given to `Play`, or null.
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    /// A factor on the samples, 0 to 1. A change, like one of the group's, is heard from the end of the frame.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }

    /// Ends all that was playing and starts `clip` from its beginning.
    void Play(std::shared_ptr<const AudioClip> clip);
    /// `volumeScale` multiplies the source's volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale);

    /// Holds what is playing now where it is.
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

private:
    struct Sound {
        std::weak_ptr<Voice> voice;
        float volumeScale;
    };

    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    void Start(std::shared_ptr<const AudioClip> clip, float volumeScale, bool loops);
    void Stop();
    void SetPaused(bool paused);
    float Gain() const { return _volume * _options.group->Gain(); }

    Options _options;
    std::shared_ptr<const AudioClip> _clip;
    std::vector<Sound> _sounds;
    float _volume = 1;
};

} // namespace Engine
