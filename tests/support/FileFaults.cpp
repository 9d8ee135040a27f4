#include "support/FileFaults.h"

#include <cerrno>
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
    return std::ssize(calls) - 1 == planInForce->call;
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

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    if (!IsSpoilt("write"))
        return __real_write(file, bytes, count);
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
}

} // namespace Tests
