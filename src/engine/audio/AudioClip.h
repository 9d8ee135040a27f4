#pragma once

#include "engine/io/Bytes.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A sound, kept compressed and decoded while it plays. It holds nothing of the audio device, so it may outlive it.
class AudioClip {
public:
    static constexpr std::string_view FILE_EXTENSION = ".ogg";

    /// Null when the file is not Ogg Vorbis.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    AudioClip(std::string name, Bytes vorbis) : _name(std::move(name)), _vorbis(std::move(vorbis)) {}

    /// The last element of its resource path.
    const std::string& Name() const { return _name; }
    ByteSpan Vorbis() const { return _vorbis; }

private:
    std::string _name;
    Bytes _vorbis;
};

} // namespace Engine
