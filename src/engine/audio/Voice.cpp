#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Engine {

Voice::Voice(ClipReader reader, float gain) : _reader(std::move(reader)) {
    alGenSources(1, &_source);
    alGenBuffers(BUFFER_COUNT, _buffers.data());
    // Left goes to left and right to right, in place of two virtual loudspeakers in a room.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    SetGain(gain);
    for (const ALuint buffer : _buffers)
        Queue(buffer);
    alSourcePlay(_source);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(BUFFER_COUNT, _buffers.data());
}

void Voice::SetGain(float gain) {
    alSourcef(_source, AL_GAIN, gain);
}

void Voice::SetPaused(bool paused) {
    _isPaused = paused;
    if (paused)
        alSourcePause(_source);
    else if (Query(AL_SOURCE_STATE) == AL_PAUSED) // In any other state, playing would rewind the queue.
        alSourcePlay(_source);
}

void Voice::Stop() {
    alSourceStop(_source);
    _hasEnded = true;
}

void Voice::Feed() {
    if (_isPaused || _hasEnded)
        return;
    // Asked first: only a source that had already stopped is sure to give up every buffer it has played.
    const bool ranDry = Query(AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Queue(buffer);
    }
    if (Query(AL_BUFFERS_QUEUED) == 0)
        _hasEnded = true;
    else if (ranDry)
        alSourcePlay(_source);
}

void Voice::Queue(unsigned buffer) {
    std::array<std::int16_t, BUFFER_SAMPLES> room;
    const std::span samples = _reader.Read(room);
    if (samples.empty())
        return;
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 _reader.SampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

} // namespace Engine
