#pragma once

#include <exception>
#include <string_view>

namespace Vantor {

/// Why the save could not be written, in the terms that the player is told.
enum class SaveFailure {
    DiskFull,
    /// The folder or the device does not let the game write.
    NoPermission,
    /// A folder has taken the name of the save, of its backup or of its temporary file.
    FolderInTheWay,
    Unknown,
};

/// Of what a save threw.
SaveFailure SaveFailureOf(const std::exception& error);

/// The text key of what the player is told of it.
std::string_view SaveFailureTextKey(SaveFailure failure);

} // namespace Vantor
