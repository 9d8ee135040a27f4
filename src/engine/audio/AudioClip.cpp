/*
 * Reads a whole file into a clip named after its stem, kept only if `ClipReader` can read it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipReader.h"
#include "engine/io/File.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    auto clip = std::make_shared<AudioClip>(file.stem().string(), File::Read(file));
    return ClipReader::CanRead(*clip) ? clip : nullptr;
}

} // namespace Engine
