#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One volume control over all the sources that are routed to it.
struct AudioMixerGroup {
    std::string name;
    /// The name under which the mixer exposes `decibels`.
    std::string volumeParameter;
    float decibels = 0;

    /// The factor on the samples.
    float Gain() const;
};

class AudioMixer {
public:
    explicit AudioMixer(const std::vector<AudioMixerGroup>& groups);

    /// The first group of that name. Throws when there is none.
    std::shared_ptr<const AudioMixerGroup> Group(std::string_view name) const;

    /// Throws when no group exposes that parameter.
    void SetDecibels(std::string_view parameter, float decibels);

private:
    const std::shared_ptr<AudioMixerGroup>& Find(std::string AudioMixerGroup::*key, std::string_view value) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

} // namespace Engine
