#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>

struct stb_vorbis;

namespace Engine {

/// Decodes a clip piece by piece, as stereo: left and right samples in turn.
class ClipReader {
public:
    static constexpr int CHANNELS = 2;

    static bool CanRead(const AudioClip& clip);

    /// Throws when the clip cannot be read.
    ClipReader(std::shared_ptr<const AudioClip> clip, bool loops);

    /// In hertz.
    int SampleRate() const;

    /// Returns the part of `samples` that it filled, which is short or empty at the clip's end. A loop has no end: its
    /// first sample follows its last.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);

private:
    using Decoder = std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)>;

    static Decoder Open(const AudioClip& clip);
    std::size_t Decode(std::span<std::int16_t> samples);

    std::shared_ptr<const AudioClip> _clip;
    Decoder _decoder;
    bool _loops;
};

} // namespace Engine
