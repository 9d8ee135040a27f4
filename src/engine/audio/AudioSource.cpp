/*
 * Starts voices on the audio device and keeps weak references to them, each with its own volume
 * scale. The late update drops the expired ones and sends the current gain to the rest, so a new
 * volume reaches sounds already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"

namespace Engine {

void AudioSource::Play(std::shared_ptr<const AudioClip> clip) {
    Stop();
    // Kept even when the source is inactive and Start plays nothing.
    _clip = std::move(clip);
    Start(_clip, 1, _options.loops);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Start(std::move(clip), volumeScale, false);
}

void AudioSource::OnLateUpdate() {
    // Expired entries go first, because the loop below uses each locked voice without a null
    // check.
    std::erase_if(_sounds, [](const Sound& sound) { return sound.voice.expired(); });
    for (const Sound& sound : _sounds)
        sound.voice.lock()->SetGain(Gain() * sound.volumeScale);
}

void AudioSource::Start(std::shared_ptr<const AudioClip> clip, float volumeScale, bool loops) {
    if (IsActive())
        _sounds.push_back({AudioDevice::Current().Start(std::move(clip), Gain() * volumeScale, loops), volumeScale});
}

void AudioSource::Stop() {
    for (const Sound& sound : _sounds)
        if (const auto voice = sound.voice.lock())
            voice->Stop();
    _sounds.clear();
}

void AudioSource::SetPaused(bool paused) {
    for (const Sound& sound : _sounds)
        if (const auto voice = sound.voice.lock())
            voice->SetPaused(paused);
}

} // namespace Engine
