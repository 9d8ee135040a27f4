#include "content/Game.h"
#include "desktop/system/CommandLine.h"
#include "play/Script.h"

#include <fstream>
#include <iostream>

namespace {

int PlayScript(const Play::Player::Options& options, const std::string& scriptPath) {
    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file || std::filesystem::is_directory(scriptPath))
            throw std::runtime_error("Cannot read the script " + scriptPath);
    }

    Play::Player player(options, std::cout);
    Vantor::StartGame();
    player.Step();
    // No pause follows: the end of a script is a kill, and the disk holds only what the game had saved by then.
    Play::RunScript(player, file.is_open() ? file : std::cin);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Play::Player::Options options{.unixTime = Desktop::SystemClock().UnixTime()};
    std::optional<Engine::Size> size;
    std::string dataFolder;
    std::string script;

    CLI::App commandLine("Plays Korrino from a script, with no window and as fast as it can.", "korrino-play");
    commandLine.add_option("SCRIPT", script, "One command a line; - reads standard input")->required();
    commandLine.add_option("--data-dir", dataFolder, "Default: a fresh temporary folder")->type_name("DIR");
    Desktop::AddSizeOption(commandLine, size, "The screen's size (default: 540x960)");
    commandLine.add_option("--dpi", options.device.dpi, "The screen's density (default: 160)")
        ->check(CLI::Range(0, 2000));
    commandLine.add_option("--language", options.device.locale, "The device's (default: en)")->type_name("CODE");
    commandLine.add_option("--seed", options.seed, "Of every random choice (default: 1)");
    commandLine.add_option("--clock", options.unixTime, "The device's Unix time at start (default: now)")
        ->type_name("SECONDS");

    return Desktop::RunProgram(commandLine, argc, argv, [&] {
        options.dataFolder = dataFolder;
        options.device.screen = size.value_or(options.device.screen);
        return PlayScript(options, script);
    });
}
