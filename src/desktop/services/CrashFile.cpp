/*
 * Appends keys, log lines and exceptions to the crash log, and catches fatal signals while
 * collection is on. Turning it on installs `OnFatalSignal` and keeps the handlers that it
 * replaces; turning it off, or destroying the object, puts them back. A signal handler is given no
 * object, so it works on the globals below, which serve one collecting `CrashFile` at a time.
 */
#include "desktop/services/CrashFile.h"

#include "engine/services/Clock.h"

#include <fmt/core.h>

#include <array>
#include <csignal>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Desktop {
namespace {

struct FatalSignal {
    int number;
    // Complete with its line break, so that the handler can write it without formatting.
    std::string_view line;
    struct sigaction previous {};
};

std::array fatalSignals = {
    FatalSignal{SIGABRT, "crash SIGABRT\n"}, FatalSignal{SIGBUS, "crash SIGBUS\n"},
    FatalSignal{SIGFPE, "crash SIGFPE\n"},   FatalSignal{SIGILL, "crash SIGILL\n"},
    FatalSignal{SIGSEGV, "crash SIGSEGV\n"},
};
const char* crashLogPath = nullptr;
std::array<void*, 48> stackFrames;

/// Runs inside a crashed process, so it neither allocates nor locks.
void OnFatalSignal(int number) {
    for (const FatalSignal& fatal : fatalSignals) {
        if (fatal.number != number)
            continue;
        const int file = open(crashLogPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        if (write(file, fatal.line.data(), fatal.line.size()) > 0)
            backtrace_symbols_fd(stackFrames.data(), backtrace(stackFrames.data(), stackFrames.size()), file);
        close(file);
        // With the previous handler back in place, the signal raised again has the effect it would
        // have had without this one. It is blocked while this handler runs, so it arrives on
        // return.
        sigaction(number, &fatal.previous, nullptr);
        raise(number);
    }
}

} // namespace

CrashFile::~CrashFile() {
    SetCollectionEnabled(false);
}

void CrashFile::SetCustomKey(std::string_view key, std::string_view value) {
    Write("key", fmt::format("{}={}", key, value));
}

void CrashFile::Log(std::string_view message) {
    Write("log", message);
}

void CrashFile::SetCollectionEnabled(bool enabled) {
    // Installing twice would save `OnFatalSignal` as its own predecessor, and the previous handler
    // would be lost.
    if (std::exchange(_isCollecting, enabled) == enabled)
        return;
    if (!enabled) {
        for (const FatalSignal& fatal : fatalSignals)
            sigaction(fatal.number, &fatal.previous, nullptr);
        return;
    }

    // Set before the first `sigaction`, since a signal may arrive as soon as a handler is in.
    crashLogPath = _file.Path().c_str();
    backtrace(stackFrames.data(), 1); // Its first call loads a library, which the handler could not.
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    for (FatalSignal& fatal : fatalSignals)
        sigaction(fatal.number, &action, &fatal.previous);
}

void CrashFile::RecordException(std::string_view message) {
    // Exceptions are dropped while collection is off, whereas keys and log lines are written
    // either way.
    if (_isCollecting)
        Write("exception", message);
}

void CrashFile::Write(std::string_view kind, std::string_view text) const {
    _file.Append(fmt::format("{} {} {}", Engine::Clock::Current().UnixTime(), kind, text));
}

} // namespace Desktop
