#pragma once

#include "engine/io/Bytes.h"

#include <filesystem>
#include <functional>

namespace Vantor {

/// A save and its backup on disk. Wherever a write fails or is cut short, one of the two holds the old state or the
/// new. A file that could not be read is never overwritten: it is set aside as ".bad", ".bad2" and so on.
class SaveFiles {
public:
    /// Takes a file's content, and throws when it is of no use.
    using Decoder = std::function<void(Engine::ByteSpan content)>;
    using ErrorHandler = std::function<void(const std::exception& error)>;

    static std::filesystem::path BackupPath(const std::filesystem::path& savePath);

    /// Copies the backup over a missing save, whole or not at all. Throws when the backup cannot be read.
    static void Restore(const std::filesystem::path& savePath);

    /// Offers the save to `decode`, and failing that the backup. False when neither was taken.
    bool Read(const std::filesystem::path& savePath, const Decoder& decode, const ErrorHandler& onError);

    /// The save that was there becomes the backup. Throws on failure, and leaves no temporary file.
    void Write(const std::filesystem::path& savePath, Engine::ByteSpan content);

private:
    // Whether a file in that place may hold progress that this run has not seen.
    bool _isSaveUnread = true;
    bool _isBackupUnread = true;
};

} // namespace Vantor
