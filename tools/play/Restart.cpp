/*
 * Replaces the running process with a fresh one that carries on the script. The unread script goes
 * into an in-memory file whose descriptor stays open across execv, and the state to keep travels
 * as command line arguments.
 */
#include "play/Restart.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace Play {
namespace {

/// A file that exists only in memory, left open for the next program; it goes when that closes it.
int WriteInMemory(std::string_view content) {
    // Without the close-on-exec flag, the descriptor survives execv under the same number.
    const int file = memfd_create("korrino-play-script", 0);
    if (file < 0)
        throw std::runtime_error(fmt::format("The rest of the script cannot be kept: {}", std::strerror(errno)));
    // write may take less than it was given, so the loop goes on from where it stopped.
    for (std::size_t written = 0; written < content.size();) {
        const ssize_t count = write(file, content.data() + written, content.size() - written);
        if (count < 0)
            throw std::runtime_error(fmt::format("The rest of the script cannot be kept: {}", std::strerror(errno)));
        written += static_cast<std::size_t>(count);
    }
    lseek(file, 0, SEEK_SET);
    return file;
}

} // namespace

void Restart(const Player& player, const Player::Options& options, std::istream& script, int nextLine) {
    // The stream must already stand at the start of line nextLine.
    const std::string rest{std::istreambuf_iterator<char>(script), std::istreambuf_iterator<char>()};
    const int file = WriteInMemory(rest);

    std::vector<std::string> arguments = {
        "korrino-play",
        "--data-dir",
        player.DataFolder().string(),
        "--size",
        fmt::format("{}x{}", options.device.screen.width, options.device.screen.height),
        "--dpi",
        fmt::format("{}", options.device.dpi),
        "--language",
        options.device.locale,
        "--seed",
        fmt::format("{}", options.seed),
        "--clock",
        fmt::format("{}", player.Clock().UnixTime()),
        "--first-line",
        fmt::format("{}", nextLine),
    };
    for (const auto& [key, value] : options.remoteValues) {
        arguments.emplace_back("--remote");
        arguments.push_back(fmt::format("{}={}", key, value));
    }
    // execv runs no destructors, so the duty to remove the folder passes to the next process.
    if (player.OwnsDataFolder())
        arguments.emplace_back("--remove-data-dir");
    arguments.push_back(fmt::format("/dev/fd/{}", file));

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // argv points into these strings, so arguments must not change from here on.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Output still in the buffers would be lost with the old process image.
    std::cout.flush();
    std::cerr.flush();
    // Comes back only on failure.
    execv("/proc/self/exe", argv.data());
    throw std::runtime_error(fmt::format("korrino-play cannot start again: {}", std::strerror(errno)));
}

} // namespace Play
