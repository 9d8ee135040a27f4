/*
 * Claims a folder for one process by holding an exclusive lock on a file in it for the object's
 * lifetime.
 */
#include "desktop/system/DataFolder.h"

#include <fmt/core.h>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace Desktop {
namespace {

[[noreturn]] void ThrowUnusable(const std::filesystem::path& path, int errorNumber) {
    if (errorNumber == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("The game is already running with the data folder {}", path.string()));
    throw std::runtime_error(
        fmt::format("Cannot use the data folder {}: {}", path.string(), std::generic_category().message(errorNumber)));
}

} // namespace

DataFolder::DataFolder(const std::filesystem::path& path) : _path(std::filesystem::absolute(path)) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error)
        ThrowUnusable(_path, error.value());

    // Making the lock file also proves that the folder can be written, before there is any progress to lose.
    _descriptor = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (_descriptor < 0)
        ThrowUnusable(_path, errno);
    // The lock is tried without waiting, so one held elsewhere fails at once with EWOULDBLOCK,
    // which ThrowUnusable words as a game already running.
    if (access(_path.c_str(), W_OK | X_OK) != 0 || flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int errorNumber = errno;
        // A constructor that throws never reaches the destructor, so the descriptor is closed
        // here.
        close(_descriptor);
        ThrowUnusable(_path, errorNumber);
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

} // namespace Desktop
