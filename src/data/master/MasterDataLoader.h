#pragma once

#include "engine/io/Bytes.h"

#include <filesystem>
#include <optional>
#include <string>

/// Table files. Nothing here throws.
namespace Vantor::MasterDataLoader {

template <class Master>
std::string MasterFileName() {
    return std::string(Master::TYPE_NAME);
}

template <class Master>
std::string MasterFileName(std::string_view language) {
    return MasterFileName<Master>().append("_").append(language);
}

/// The JSON of the table file at a resource path; none when it is missing or damaged.
std::optional<Engine::Bytes> Load(std::string_view path);
/// The same from the file's bytes.
std::optional<Engine::Bytes> Load(Engine::ByteSpan bytes);

/// Writes JSON as a table file. Whatever happens, `path` holds its old content or all of the new.
bool Save(Engine::ByteSpan data, const std::filesystem::path& path);

} // namespace Vantor::MasterDataLoader
