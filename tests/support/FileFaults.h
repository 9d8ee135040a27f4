#pragma once

#include <string>
#include <vector>

namespace Tests {

/// While one exists, it counts the calls of write, fsync and rename, and spoils one of them or all from one on.
class FileFaults {
public:
    enum class Effect {
        /// The call fails with the error number.
        Fail,
        /// The process ends, as if killed, with status `KILLED`.
        Kill,
    };
    static constexpr int KILLED = 77;

    struct Plan {
        /// Counted from 0; by default none is spoilt. A spoilt write first gets half of its bytes through.
        int call = -1;
        Effect effect = Effect::Fail;
        int errorNumber = 0;
        /// Every call from `call` on fails, as on a full disk.
        bool lasts = false;
        /// Opening a file for writing fails with EROFS, and is not counted.
        bool isReadOnly = false;
    };

    explicit FileFaults(Plan plan);
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;
    ~FileFaults();

    /// "write", "sync file", "sync folder" or "rename" for each call so far.
    const std::vector<std::string>& Calls() const;
};

} // namespace Tests
