/*
 * Starts child programs with their standard streams on /dev/null. Launch and Run share Spawn and
 * differ in who waits for the child.
 */
#include "desktop/system/Process.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Desktop::Process {
namespace {

// Taken by reference because argv points into these strings, which must outlive the spawn call.
std::optional<pid_t> Spawn(std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The list must end in a null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? std::optional(child) : std::nullopt;
}

} // namespace

// A detached thread collects the exit status, since a child that nobody waits for stays behind as
// a zombie.
bool Launch(std::vector<std::string> arguments) {
    const std::optional<pid_t> child = Spawn(arguments);
    if (child) // An opener may live as long as the browser that it starts.
        std::thread([child = *child] { waitpid(child, nullptr, 0); }).detach();
    return child.has_value();
}

std::optional<int> Run(std::vector<std::string> arguments) {
    const std::optional<pid_t> child = Spawn(arguments);
    if (!child)
        return std::nullopt;
    int status = 0;
    // A signal may interrupt the wait, which then starts again.
    while (waitpid(*child, &status, 0) < 0)
        if (errno != EINTR)
            return std::nullopt;
    // A child killed by a signal has no exit status.
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

} // namespace Desktop::Process
