#pragma once

#include "engine/io/File.h"

#include <memory>
#include <string>

namespace Engine {

/// A resource that is plain text.
struct TextFile {
    static constexpr std::string_view FILE_EXTENSION = ".txt";

    static std::shared_ptr<TextFile> FromFile(const std::filesystem::path& file) {
        return std::make_shared<TextFile>(TextFile{std::string(AsText(File::Read(file)))});
    }

    std::string text;
};

} // namespace Engine
