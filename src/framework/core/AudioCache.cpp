/*
 * Hands out clips by path, loading one when the map has no entry for it and sharing it from then
 * on.
 */
#include "framework/core/AudioCache.h"

#include "engine/core/Resources.h"

namespace Vantor {

std::shared_ptr<Engine::AudioClip> AudioCache::GetOrLoadFromResources(std::string_view pathInResources) {
    if (const auto entry = _cache.find(pathInResources); entry != _cache.end())
        return entry->second;
    auto clip = Engine::Resources::Load<Engine::AudioClip>(pathInResources);
    // A stored null would be found by the lookup above and returned without another load.
    if (clip)
        Register(pathInResources, clip);
    return clip;
}

void AudioCache::Register(std::string_view audioKey, std::shared_ptr<Engine::AudioClip> clip) {
    _cache.insert_or_assign(std::string(audioKey), std::move(clip));
}

} // namespace Vantor
