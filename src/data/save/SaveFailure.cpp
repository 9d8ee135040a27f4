/*
 * Sorts what a save threw by its system error number, and gives each kind of failure its text key.
 */
#include "data/save/SaveFailure.h"

#include "engine/io/File.h"

#include <cerrno>

namespace Vantor {

SaveFailure SaveFailureOf(const std::exception& error) {
    // The cast gives null for an exception of another type, which then counts as number 0 and ends
    // as `Unknown`.
    const auto* fileError = dynamic_cast<const Engine::FileError*>(&error);
    switch (fileError ? fileError->ErrorNumber() : 0) {
    case ENOSPC:
    // A used-up disk quota, which is told to the player as a full disk.
    case EDQUOT:
        return SaveFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveFailure::NoPermission;
    case EISDIR: // A file's name, and a folder has it.
    case ENOTEMPTY:
        return SaveFailure::FolderInTheWay;
    default:
        return SaveFailure::Unknown;
    }
}

std::string_view SaveFailureTextKey(SaveFailure failure) {
    switch (failure) {
    case SaveFailure::DiskFull:
        return "msg_save_failed_disk_full";
    case SaveFailure::NoPermission:
        return "msg_save_failed_no_permission";
    case SaveFailure::FolderInTheWay:
        return "msg_save_failed_folder_in_the_way";
    case SaveFailure::Unknown:
        break;
    }
    return "msg_save_failed_unknown";
}

} // namespace Vantor
