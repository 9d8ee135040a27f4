#pragma once

#include "engine/io/Bytes.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string_view>

/// File operations that answer with a result and never throw.
namespace Vantor::FileUtility {

enum class FileSaveResult : std::int32_t { Success = 0, DiskFull = 1, SharingViolation = 2, Unknown = 3 };

/// The most that is handed to the system in one write.
inline constexpr int BUFFER_SIZE = 4096;
inline constexpr std::string_view TEMP_FILE_EXTENSION = ".tmp";
inline constexpr std::string_view ERROR_MESSAGE_DISK_FULL = "Disk full";
inline constexpr std::string_view ERROR_MESSAGE_SHARE_VIOLATION = "Sharing violation";

/// Whatever happens, `path` holds its old content or all of the new, and no temporary file is left.
FileSaveResult WriteAllBytes(const std::filesystem::path& path, Engine::ByteSpan dataToWrite);
FileSaveResult WriteAllTexts(const std::filesystem::path& path, std::string_view text);

void DeleteFile(const std::filesystem::path& path);
/// Replaces `destPath` in one step, so a failure never loses it.
bool RenameFile(const std::filesystem::path& sourcePath, const std::filesystem::path& destPath);

bool IsDiskFullException(const std::exception& ex);
bool IsSharingViolationException(const std::exception& ex);

} // namespace Vantor::FileUtility
