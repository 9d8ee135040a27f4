/*
 * Makes assets on demand from the registered entries and keeps one shared copy of each. Unloading
 * drops the copy but keeps the entry, so a later load can make it again.
 */
#include "engine/core/Resources.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

void Resources::UnloadUnused() {
    // Freeing one asset may release the last hold on another.
    for (bool freedAny = true; std::exchange(freedAny, false);) {
        for (auto& [key, entry] : Current()._entries) {
            // A count of 1 means only this entry holds it; an unloaded entry counts 0 and is
            // skipped.
            if (entry.loaded.use_count() == 1) {
                entry.loaded.reset();
                freedAny = true;
            }
        }
    }
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path, std::string_view extension) const {
    const std::filesystem::path file = _folder / fmt::format("{}{}", path, extension);
    // With an error code, a failed lookup reads as no file instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored) ? std::optional(file) : std::nullopt;
}

std::shared_ptr<void> Resources::LoadEntry(const Key& key) {
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    Entry& entry = found->second;
    if (!entry.loaded)
        entry.loaded = entry.make();
    return entry.loaded;
}

void Resources::ThrowMissing(std::string_view path) {
    throw std::runtime_error(fmt::format("The resource \"{}\" is missing", path));
}

} // namespace Engine
