/*
 * Puts faults into write, fsync, rename and open calls for as long as a test holds a `FileFaults`.
 * The object itself is empty: its constructor stores the plan in globals, which the wrappers below
 * consult. Counted calls go through `IsSpoilt`, which records them and decides their fate, and
 * then either on to the real function or into `Spoil`. A second object would overwrite the plan of
 * the first, so only one may exist at a time.
 */
#include "support/FileFaults.h"

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Tests {
namespace {

std::optional<FileFaults::Plan> planInForce;
std::vector<std::string> calls;

bool IsSpoilt(const char* call) {
    if (!planInForce)
        return false;
    calls.emplace_back(call);
    const std::ptrdiff_t index = std::ssize(calls) - 1;
    // With `call` 2, the calls 0 and 1 pass and 2 fails; with `lasts`, 3 and later fail too. The
    // check for `call >= 0` keeps the default of -1 from spoiling everything when `lasts` is set.
    return index == planInForce->call || (planInForce->lasts && planInForce->call >= 0 && index > planInForce->call);
}

int Spoil() {
    if (planInForce->effect == FileFaults::Effect::Kill)
        _exit(FileFaults::KILLED);
    errno = planInForce->errorNumber;
    return -1;
}

} // namespace

FileFaults::FileFaults(Plan plan) {
    planInForce = plan;
    calls.clear();
}

FileFaults::~FileFaults() {
    planInForce.reset();
}

const std::vector<std::string>& FileFaults::Calls() const {
    return calls;
}

// The linker sends our own code's calls here (--wrap).
extern "C" {

ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);
int __real_open(const char* file, int flags, ...);

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    if (!IsSpoilt("write"))
        return __real_write(file, bytes, count);
    // The result is dropped on purpose: the caller is told of a failure although half of the bytes
    // are in the file.
    __real_write(file, bytes, count / 2);
    return Spoil();
}

int __wrap_fsync(int file) {
    struct stat status {};
    fstat(file, &status);
    return IsSpoilt(S_ISDIR(status.st_mode) ? "sync folder" : "sync file") ? Spoil() : __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to) {
    return IsSpoilt("rename") ? Spoil() : __real_rename(from, to);
}

int __wrap_open(const char* file, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (planInForce && planInForce->isReadOnly && (flags & (O_WRONLY | O_RDWR | O_CREAT))) {
        errno = EROFS;
        return -1;
    }
    return __real_open(file, flags, mode);
}
}

} // namespace Tests
