/*
 * Runs file operations through one wrapper that turns exceptions into result codes. Saving writes
 * a neighbouring temporary file and then renames it over the target, so the target is not touched
 * until the data has been written.
 */
#include "framework/core/FileUtility.h"

#include "engine/io/File.h"

namespace Vantor::FileUtility {
namespace {

bool Mentions(const std::exception& ex, std::string_view words) {
    // The kind of failure is known only from the message text, and the search is case-sensitive; a
    // differently worded message ends up as `Unknown`.
    return std::string_view(ex.what()).find(words) != std::string_view::npos;
}

FileSaveResult GetError(const std::exception& ex) {
    if (IsDiskFullException(ex))
        return FileSaveResult::DiskFull;
    return IsSharingViolationException(ex) ? FileSaveResult::SharingViolation : FileSaveResult::Unknown;
}

template <class Operation>
FileSaveResult Attempt(Operation operation) {
    // Catches what derives from `std::exception`; the operation's own return value is dropped.
    try {
        operation();
        return FileSaveResult::Success;
    } catch (const std::exception& ex) {
        return GetError(ex);
    }
}

} // namespace

FileSaveResult WriteAllBytes(const std::filesystem::path& path, Engine::ByteSpan dataToWrite) {
    // The extension is added, not substituted: "a.dat" becomes "a.dat.tmp" in the same directory,
    // so the rename stays within one folder.
    const std::filesystem::path temporaryPath = path.string().append(TEMP_FILE_EXTENSION);
    const FileSaveResult result = Attempt([&] {
        Engine::File::Write(temporaryPath, dataToWrite, BUFFER_SIZE);
        Engine::File::Rename(temporaryPath, path);
    });
    if (result != FileSaveResult::Success)
        DeleteFile(temporaryPath); // It takes room that a full disk lacks.
    return result;
}

FileSaveResult WriteAllTexts(const std::filesystem::path& path, std::string_view text) {
    return WriteAllBytes(path, Engine::AsBytes(text));
}

void DeleteFile(const std::filesystem::path& path) {
    // The result is ignored on purpose, so callers such as `WriteAllBytes` can clean up without
    // losing their own error.
    Attempt([&] { Engine::File::Delete(path); });
}

bool RenameFile(const std::filesystem::path& sourcePath, const std::filesystem::path& destPath) {
    return Attempt([&] { Engine::File::Rename(sourcePath, destPath); }) == FileSaveResult::Success;
}

bool IsDiskFullException(const std::exception& ex) {
    return Mentions(ex, ERROR_MESSAGE_DISK_FULL);
}

bool IsSharingViolationException(const std::exception& ex) {
    return Mentions(ex, ERROR_MESSAGE_SHARE_VIOLATION);
}

} // namespace Vantor::FileUtility
