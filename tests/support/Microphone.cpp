/*
 * Turns sound into float samples that tests can measure, either rendered by the in-memory device
 * or decoded straight from a clip.
 */
#include "support/Microphone.h"

#include "engine/audio/ClipReader.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tests {

using namespace Engine;

Samples Microphone::Record(double seconds) {
    // Rounds to whole sample times before multiplying by the channels, so the buffer never ends
    // between left and right.
    Samples samples(std::lround(seconds * AudioDevice::SAMPLE_RATE) * ClipReader::CHANNELS);
    _device.Render(samples);
    return samples;
}

Samples Decode(std::string_view resourcePath) {
    ClipReader reader(Resources::Require<AudioClip>(resourcePath), false);
    Samples samples;
    std::array<std::int16_t, 4096> room;
    for (std::span piece = reader.Read(room); !piece.empty(); piece = reader.Read(room))
        for (const float sample : piece)
            samples.push_back(sample / 32768);
    return samples;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace Tests
