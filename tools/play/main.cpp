/*
 * Turns the command line into a Player's options and runs a script against the game. Parsing fills
 * local variables in main; the callback given to RunProgram moves them into the options and calls
 * PlayScript, which creates the player, starts the game and feeds it the script. When RunScript
 * returns a line number, Restart takes over from that line.
 */
#include "content/Game.h"
#include "desktop/system/CommandLine.h"
#include "play/Restart.h"
#include "play/Script.h"

#include <fstream>
#include <iostream>

namespace {

int PlayScript(const Play::Player::Options& options, const std::string& scriptPath, int firstLine) {
    std::ifstream file;
    if (scriptPath != "-") {
        // For "-" the file stays unopened, and is_open() below then selects standard input.
        file.open(scriptPath);
        // Opening a directory as a stream can succeed on some systems and fail only on reading,
        // hence the separate test.
        if (!file || std::filesystem::is_directory(scriptPath))
            throw std::runtime_error("Cannot read the script " + scriptPath);
    }
    std::istream& script = file.is_open() ? file : std::cin;

    // The player is created before the game starts, so the options are in place by then.
    Play::Player player(options, std::cout);
    Vantor::StartGame();
    player.Step();
    // No pause follows: the end of a script is a kill, and the disk holds only what the game had saved by then.
    if (const std::optional<int> nextLine = Play::RunScript(player, script, firstLine))
        Play::Restart(player, options, script, *nextLine);
    return 0;
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): before RunProgram, only a mistake in the options can throw
int main(int argc, char** argv) {
    // The current time is set before parsing, so it stays only when --clock is not given.
    Play::Player::Options options{.unixTime = Desktop::SystemClock().UnixTime()};
    std::optional<Engine::Size> size;
    std::string dataFolder;
    std::string script;
    std::string save;
    int firstLine = 1;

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
    commandLine.add_option("--save", save, "Writes the save that this file describes before the game starts")
        ->type_name("FILE.json")
        ->check(CLI::ExistingFile);
    std::vector<std::string> remoteValues;
    commandLine.add_option("--remote", remoteValues, "A remote configuration value for the whole run (repeatable)")
        ->type_name("KEY=VALUE")
        ->check([](const std::string& pair) { return pair.find('=') == pair.npos ? "KEY=VALUE" : ""; });
    // For `restart`, which starts this program again.
    commandLine.add_option("--first-line", firstLine)->group("");
    // An empty group keeps an option out of the help text while it still parses.
    commandLine.add_flag("--remove-data-dir", options.removesDataFolder)->group("");

    return Desktop::RunProgram(commandLine, argc, argv, [&] {
        options.dataFolder = dataFolder;
        // Splits at the first '=', so "a=b=c" sets "a" to "b=c". The option's check has already
        // refused a pair without one, and a repeated key keeps its last value.
        for (const std::string& pair : remoteValues)
            options.remoteValues[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
        // Without a size on the command line, the device's default screen stays.
        options.device.screen = size.value_or(options.device.screen);
        if (!save.empty()) {
            // Read whole and in binary mode, so the text reaches the options byte for byte.
            std::ifstream description(save, std::ios::binary);
            options.save.assign(std::istreambuf_iterator<char>(description), {});
        }
        return PlayScript(options, script, firstLine);
    });
}
