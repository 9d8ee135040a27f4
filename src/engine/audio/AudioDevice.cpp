/*
 * Keeps the playing voices and the OpenAL output they sound through. `Start` adds a voice, and
 * `Update` feeds them all and lets go of those that have ended, which expires the callers' weak
 * pointers. A speaker output is played by the system, while a memory output moves on only when
 * `Render` pulls samples. Without a connection, whether by choice, failure or loss, `Start`
 * returns an empty pointer and `Render` throws.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

/// An OpenAL device with its context, which is the current one.
class AudioDevice::Connection {
public:
    /// Null when the output cannot be had.
    static std::unique_ptr<Connection> Open(AudioOutput output) {
        // The limiter rounds off a pile of effects that would otherwise clip.
        static constexpr ALCint SPEAKERS[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
        // clang-format off
        static constexpr ALCint MEMORY[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY, SAMPLE_RATE, 0};
        // clang-format on
        if (output == AudioOutput::None)
            return nullptr;
        auto connection = output == AudioOutput::Speakers
                              ? std::make_unique<Connection>(alcOpenDevice(nullptr), SPEAKERS)
                              : std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), MEMORY);
        // One test covers both failures, since without a device no context is created.
        if (!connection->_context)
            return nullptr;
        return connection;
    }

    Connection(ALCdevice* device, const ALCint* attributes)
        : _device(device, alcCloseDevice),
          _context(device ? alcCreateContext(device, attributes) : nullptr, alcDestroyContext) {
        alcMakeContextCurrent(_context.get());
    }

    // This body runs before the members are destroyed, so the context is no longer current when it
    // goes.
    ~Connection() { alcMakeContextCurrent(nullptr); }

    ALCdevice* Device() const { return _device.get(); }

    /// The device has been unplugged, or the sound server has gone.
    bool IsLost() const {
        // Starts as true, so a query that writes nothing counts as connected.
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(Device(), ALC_CONNECTED, 1, &connected);
        return !connected;
    }

private:
    // Members are destroyed in reverse order: the context must go before the device it was created
    // on.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context;
};

AudioDevice::AudioDevice(AudioOutput output) : _output(output), _connection(Connection::Open(output)) {}

// Defined here, where `Connection` and `Voice` are complete. `_voices` is declared after
// `_connection`, so the voices go first.
AudioDevice::~AudioDevice() = default;

std::weak_ptr<Voice> AudioDevice::Start(std::shared_ptr<const AudioClip> clip, float gain, bool loops) {
    if (!_connection)
        return {};
    return _voices.emplace_back(std::make_shared<Voice>(ClipReader(std::move(clip), loops), gain));
}

void AudioDevice::Update() {
    if (_connection && _connection->IsLost()) {
        // Voices go before the connection, as in the destructor. Nothing reopens it, so the device
        // stays silent from then on.
        _voices.clear();
        _connection.reset();
    }
    for (const auto& voice : _voices)
        voice->Feed();
    std::erase_if(_voices, [](const auto& voice) { return voice->HasEnded(); });
}

void AudioDevice::SetPaused(bool paused) {
    _isPaused = paused;
    // A memory output needs no call here: `Render` sees `_isPaused`, writes silence and leaves the
    // mix where it was.
    if (_connection && _output == AudioOutput::Speakers)
        paused ? alcDevicePauseSOFT(_connection->Device()) : alcDeviceResumeSOFT(_connection->Device());
}

void AudioDevice::Render(std::span<float> samples) {
    if (!_connection || _output != AudioOutput::Memory)
        throw std::logic_error("This audio device does not render to memory");
    // OpenAL counts frames, not floats: in stereo, 882 floats are 441 frames, or 10 ms at 44,100
    // Hz.
    if (_isPaused)
        std::ranges::fill(samples, 0.0f);
    else
        alcRenderSamplesSOFT(_connection->Device(), samples.data(),
                             static_cast<ALCsizei>(samples.size() / ClipReader::CHANNELS));
}

} // namespace Engine
