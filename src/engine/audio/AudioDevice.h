#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Service.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Voice;

enum class AudioOutput {
    /// Nothing is decoded or mixed.
    None,
    /// The system's default device, or `None` where there is no such thing.
    Speakers,
    /// Sound advances only as `AudioDevice::Render` takes it.
    Memory,
};

/// Mixes the voices that are playing. Of the devices that exist at one time, only one may have an output.
class AudioDevice : public Service<AudioDevice> {
public:
    /// Of `Render`, in hertz.
    static constexpr int SAMPLE_RATE = 44'100;

    explicit AudioDevice(AudioOutput output);
    ~AudioDevice();

    /// The result expires when the voice has ended or the device is gone, and at once when there is no output.
    std::weak_ptr<Voice> Start(std::shared_ptr<const AudioClip> clip, float gain, bool loops);

    /// For the host to call once a frame.
    void Update();
    /// Holds every voice where it is.
    void SetPaused(bool paused);

    /// Takes the next part of a `Memory` output's mix: left and right in turn, not clipped to the full scale of 1.
    void Render(std::span<float> samples);

private:
    class Connection;

    AudioOutput _output;
    /// Null without an output.
    std::unique_ptr<Connection> _connection;
    std::vector<std::shared_ptr<Voice>> _voices;
    bool _isPaused = false;
};

} // namespace Engine
