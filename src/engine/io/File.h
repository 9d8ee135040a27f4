#pragma once

#include "engine/io/Bytes.h"

#include <filesystem>
#include <stdexcept>

namespace Engine {

/// A failed file operation. Its message says "Disk full" when the device or the quota is out of space, and
/// "Sharing violation" when somebody else holds the file.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view action, const std::filesystem::path& path, int errorNumber);

    /// The system's `errno` for the failure.
    int ErrorNumber() const { return _errorNumber; }

private:
    int _errorNumber;
};

} // namespace Engine

/// Whole-file operations, which throw `FileError`.
namespace Engine::File {

/// False only when it is certain that nothing is there.
bool Exists(const std::filesystem::path& path);

Bytes Read(const std::filesystem::path& path);

/// Creates or truncates the file, and returns once its content has reached the storage device.
void Write(const std::filesystem::path& path, ByteSpan content, std::size_t blockSize = std::dynamic_extent);

/// Creates the file when needed. Does not wait for the storage device.
void Append(const std::filesystem::path& path, ByteSpan content);

/// Puts `from` in the place of `to` in one step, so that `to` is never missing or partial, and returns once the change
/// has reached the storage device.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

/// A missing file is no failure.
void Delete(const std::filesystem::path& path);

} // namespace Engine::File
