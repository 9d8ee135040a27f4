/*
 * Holds volume groups behind shared pointers, so a change through `SetDecibels` shows at once in
 * groups handed out earlier by `Group`. Both look up through `Find`, which takes the field to
 * compare.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace Engine {

float AudioMixerGroup::Gain() const {
    // 0 dB gives 1, -20 dB gives 0.1 and +20 dB gives 10; no finite level gives a negative factor.
    return std::pow(10.0f, decibels / 20);
}

AudioMixer::AudioMixer(const std::vector<AudioMixerGroup>& groups) {
    for (const AudioMixerGroup& group : groups)
        _groups.push_back(std::make_shared<AudioMixerGroup>(group));
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::Group(std::string_view name) const {
    return Find(&AudioMixerGroup::name, name);
}

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    Find(&AudioMixerGroup::volumeParameter, parameter)->decibels = decibels;
}

const std::shared_ptr<AudioMixerGroup>& AudioMixer::Find(std::string AudioMixerGroup::*key,
                                                         std::string_view value) const {
    for (const auto& group : _groups)
        if ((*group).*key == value)
            return group;
    throw std::invalid_argument(fmt::format("The audio mixer has no \"{}\"", value));
}

} // namespace Engine
