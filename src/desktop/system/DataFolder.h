#pragma once

#include <filesystem>

namespace Desktop {

/// The folder of the save and the logs, locked so that two copies of the game never write the same save.
/// The system drops the lock when the process ends, however it ends.
class DataFolder {
public:
    /// Creates the folder when needed. Throws, with a message for the player, when it is unusable or taken.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Absolute.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};

} // namespace Desktop
