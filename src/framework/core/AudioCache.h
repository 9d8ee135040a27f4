#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Vantor {

/// Keeps the clips it has loaded. Unlike `ResourceCache`, it tries a path that had none again.
class AudioCache {
public:
    /// Null when there is no such clip.
    std::shared_ptr<Engine::AudioClip> GetOrLoadFromResources(std::string_view pathInResources);

    /// Replaces what was stored under that key.
    void Register(std::string_view audioKey, std::shared_ptr<Engine::AudioClip> clip);
    void Clear() { _cache.clear(); }

private:
    std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> _cache;
};

} // namespace Vantor
