/*
 * Works on whole files through POSIX descriptors and reports failures as `FileError`, which keeps
 * `errno`. `OpenFile` owns a descriptor for the length of one operation, and its loops carry on
 * after short or interrupted transfers. To replace a file without ever showing it half written,
 * `Write` the new content under another name and then `Rename` it: the first syncs the content,
 * the second the folder.
 */
#include "engine/io/File.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

using std::filesystem::path;

std::string Describe(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
        return "Sharing violation";
    default:
        return std::generic_category().message(errorNumber);
    }
}

class OpenFile {
public:
    // `_path` is declared before `_descriptor` and so is set first, which lets `open` use it. A
    // throw here skips the destructor, so a descriptor of -1 is never closed.
    OpenFile(path file, int flags) : _path(std::move(file)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_descriptor < 0)
            throw FileError("open", _path, errno);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    Bytes ReadToEnd() const {
        Bytes content;
        std::array<std::uint8_t, 16'384> block;
        // Zero means the end of the file and stops the loop; -1 counts as true and reaches the
        // error check.
        while (const ssize_t count = read(_descriptor, block.data(), block.size())) {
            if (count > 0)
                content.insert(content.end(), block.begin(), block.begin() + count);
            else if (errno != EINTR)
                throw FileError("read", _path, errno);
        }
        return content;
    }

    void WriteAll(ByteSpan content, std::size_t blockSize) const {
        while (!content.empty()) {
            const ssize_t count = write(_descriptor, content.data(), std::min(content.size(), blockSize));
            // The system may take less than it was offered: if it takes 4 of 10 bytes, the next
            // round starts at the fifth.
            if (count >= 0)
                content = content.subspan(count);
            else if (errno != EINTR)
                throw FileError("write", _path, errno);
        }
    }

    void Sync() const {
        // EINVAL: this kind of file has nothing to sync, as with a folder on some file systems.
        if (fsync(_descriptor) != 0 && errno != EINVAL)
            throw FileError("sync", _path, errno);
    }

private:
    path _path;
    int _descriptor;
};

} // namespace

FileError::FileError(std::string_view action, const path& file, int errorNumber)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, file.string(), Describe(errorNumber))),
      _errorNumber(errorNumber) {}

bool File::Exists(const path& file) {
    struct stat status {};
    // Other errors, such as a folder that may not be searched, leave the question open and count
    // as existing.
    return stat(file.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

Bytes File::Read(const path& file) {
    return OpenFile(file, O_RDONLY).ReadToEnd();
}

void File::Write(const path& file, ByteSpan content, std::size_t blockSize) {
    const OpenFile open(file, O_WRONLY | O_CREAT | O_TRUNC);
    open.WriteAll(content, blockSize);
    open.Sync();
}

void File::Append(const path& file, ByteSpan content) {
    // Empty content gives a block size of 0, which does not matter because the loop then never
    // starts.
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(content, content.size());
}

void File::Rename(const path& from, const path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw FileError("rename", from, errno);
    // The name is an entry in the folder, so the folder has to be synced. A bare name has no
    // parent path and belongs to the current folder. If this step throws, the rename itself has
    // already happened.
    OpenFile(to.has_parent_path() ? to.parent_path() : ".", O_RDONLY | O_DIRECTORY).Sync();
}

void File::Delete(const path& file) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        throw FileError("delete", file, errno);
}

} // namespace Engine
