#include "data/master/MasterDataLoader.h"

#include "data/serialize/Container.h"
#include "engine/core/Resources.h"
#include "engine/io/File.h"
#include "framework/core/FileUtility.h"

namespace Vantor::MasterDataLoader {
namespace {

using namespace Engine;

/// Only the place is kept as a resource, so that each load reads the file anew and no cipher text stays in memory.
struct TableFile {
    static constexpr std::string_view FILE_EXTENSION = "";

    static std::shared_ptr<TableFile> FromFile(const std::filesystem::path& file) {
        return std::make_shared<TableFile>(file);
    }

    std::filesystem::path path;
};

} // namespace

std::optional<Bytes> Load(std::string_view path) {
    try {
        const auto file = Resources::Load<TableFile>(path);
        return file ? Load(File::Read(file->path)) : std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<Bytes> Load(ByteSpan bytes) {
    return Container::Unpack(bytes);
}

bool Save(ByteSpan data, const std::filesystem::path& path) {
    const std::optional<Bytes> container = Container::Pack(data);
    return container && FileUtility::WriteAllBytes(path, *container) == FileUtility::FileSaveResult::Success;
}

} // namespace Vantor::MasterDataLoader
