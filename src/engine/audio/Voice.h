#pragma once

#include "engine/audio/ClipReader.h"

#include <array>

namespace Engine {

/// One playing of a clip, decoded a second and a half ahead so that it carries on through a long frame. It belongs to
/// the `AudioDevice` that started it.
class Voice {
public:
    Voice(ClipReader reader, float gain);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// A factor on the samples, 0 to 1.
    void SetGain(float gain);
    void SetPaused(bool paused);
    void Stop();

    /// Decodes as much as has been played since the last call.
    void Feed();
    bool HasEnded() const { return _hasEnded; }

private:
    static constexpr int BUFFER_COUNT = 16;
    static constexpr int BUFFER_SAMPLES = 4096 * ClipReader::CHANNELS;

    void Queue(unsigned buffer);
    int Query(int property) const;

    ClipReader _reader;
    unsigned _source = 0;
    std::array<unsigned, BUFFER_COUNT> _buffers{};
    bool _isPaused = false;
    bool _hasEnded = false;
};

} // namespace Engine
