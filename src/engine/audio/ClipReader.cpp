/*
 * Pulls interleaved 16-bit samples out of an in-memory Vorbis file through stb_vorbis. The decoder
 * reads the clip's own bytes rather than a copy, so the reader holds the clip for as long as it
 * decodes.
 */
#include "engine/audio/ClipReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <stdexcept>

namespace Engine {

bool ClipReader::CanRead(const AudioClip& clip) {
    return Open(clip) != nullptr;
}

ClipReader::ClipReader(std::shared_ptr<const AudioClip> clip, bool loops)
    : _clip(std::move(clip)), _decoder(Open(*_clip)), _loops(loops) {
    if (!_decoder)
        throw std::runtime_error("Cannot decode the sound " + _clip->Name());
}

int ClipReader::SampleRate() const {
    return static_cast<int>(stb_vorbis_get_info(_decoder.get()).sample_rate);
}

std::span<std::int16_t> ClipReader::Read(std::span<std::int16_t> samples) {
    std::size_t filled = Decode(samples);
    while (_loops && filled < samples.size()) {
        stb_vorbis_seek_start(_decoder.get());
        const std::size_t more = Decode(samples.subspan(filled));
        // A clip that yields nothing even from its start would otherwise keep this loop going
        // forever.
        if (more == 0)
            break;
        filled += more;
    }
    return samples.first(filled);
}

ClipReader::Decoder ClipReader::Open(const AudioClip& clip) {
    const ByteSpan file = clip.Vorbis();
    int error = 0;
    return {stb_vorbis_open_memory(file.data(), static_cast<int>(file.size()), &error, nullptr), stb_vorbis_close};
}

std::size_t ClipReader::Decode(std::span<std::int16_t> samples) {
    const int room = static_cast<int>(samples.size());
    // The room is given in samples, but the result counts frames, one sample per channel: room for
    // 8192 gives at most 4096.
    const int frames = stb_vorbis_get_samples_short_interleaved(_decoder.get(), CHANNELS, samples.data(), room);
    return static_cast<std::size_t>(CHANNELS) * frames;
}

} // namespace Engine
