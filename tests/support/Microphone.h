#pragma once

#include "engine/audio/AudioDevice.h"

#include <span>
#include <string_view>
#include <vector>

namespace Tests {

/// Left and right in turn, at `AudioDevice::SAMPLE_RATE`. Full scale is 1.
using Samples = std::vector<float>;

/// Hears the sounds that a `GameTest` starts while it exists. They advance only as they are recorded, and need a frame
/// to be stepped for each second of that.
class Microphone {
public:
    Samples Record(double seconds);

private:
    Engine::AudioDevice _device{Engine::AudioOutput::Memory};
};

/// The whole of a baked sound.
Samples Decode(std::string_view resourcePath);

/// 0 for silence.
float Peak(std::span<const float> samples);

} // namespace Tests
