#include "data/save/SaveFiles.h"

#include "engine/io/File.h"
#include "framework/core/FileUtility.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

using namespace Engine;
using std::filesystem::path;

void SetAsideIfUnread(const path& file, bool& isUnread) {
    // In a folder that cannot be searched, every name seems taken.
    constexpr int MOST_NAMES = 1000;

    if (isUnread && File::Exists(file)) {
        path place = file.string() + ".bad";
        for (int number = 2; File::Exists(place); ++number) {
            if (number > MOST_NAMES)
                throw FileError("set aside", file, EEXIST);
            place = fmt::format("{}.bad{}", file.string(), number);
        }
        File::Rename(file, place);
    }
    isUnread = false;
}

bool ReadOne(const path& file, bool& isUnread, const SaveFiles::Decoder& decode,
             const SaveFiles::ErrorHandler& onError) {
    try {
        const bool exists = File::Exists(file);
        if (exists)
            decode(File::Read(file));
        isUnread = false;
        return exists;
    } catch (const FileError& error) {
        // The content may be sound. It keeps its place until that is needed, so that the next start can try again.
        onError(error);
        return false;
    } catch (const std::exception& error) {
        onError(error);
    }

    try {
        SetAsideIfUnread(file, isUnread);
    } catch (const FileError&) {
        // The next write tries again, and fails rather than replace the file.
    }
    return false;
}

} // namespace

path SaveFiles::BackupPath(const path& savePath) {
    return savePath.string() + ".bac";
}

void SaveFiles::Restore(const path& savePath) {
    if (!File::Exists(savePath) && File::Exists(BackupPath(savePath)))
        FileUtility::WriteAllBytes(savePath, File::Read(BackupPath(savePath)));
}

bool SaveFiles::Read(const path& savePath, const Decoder& decode, const ErrorHandler& onError) {
    if (!ReadOne(savePath, _isSaveUnread, decode, onError))
        return ReadOne(BackupPath(savePath), _isBackupUnread, decode, onError);
    _isBackupUnread = false; // It is older than what was read.
    return true;
}

void SaveFiles::Write(const path& savePath, ByteSpan content) {
    const path temporaryPath = savePath.string().append(FileUtility::TEMP_FILE_EXTENSION);
    try {
        File::Write(temporaryPath, content);

        SetAsideIfUnread(savePath, _isSaveUnread);
        SetAsideIfUnread(BackupPath(savePath), _isBackupUnread);
        if (File::Exists(savePath))
            File::Rename(savePath, BackupPath(savePath));
        File::Rename(temporaryPath, savePath);
    } catch (const FileError&) {
        // Nothing reads the temporary file, and it takes room that a full disk lacks. A folder there stays.
        FileUtility::DeleteFile(temporaryPath);
        throw;
    }
}

} // namespace Vantor
