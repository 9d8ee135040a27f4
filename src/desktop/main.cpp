#include "content/Game.h"
#include "desktop/services/Clocks.h"
#include "desktop/services/Reminders.h"
#include "desktop/system/CommandLine.h"
#include "desktop/system/DataFolder.h"
#include "desktop/system/Environment.h"
#include "desktop/window/WindowLoop.h"
#include "engine/core/Scenes.h"

#include <fmt/core.h>

#include <random>
#include <utility>

namespace {

using namespace Desktop;

struct Options {
    std::optional<Engine::Size> size;
    std::string dataFolder;
    bool deliverReminders = false;
    bool quitAtHome = false;
};

std::filesystem::path DataFolderOf(const Options& options) {
    return options.dataFolder.empty() ? Environment::DefaultDataFolder()
                                      : std::filesystem::absolute(options.dataFolder);
}

/// What the system's timer runs, beside a game that may or may not be open: it takes the plan's lock, not the save's.
int DeliverReminders(const Options& options) {
    const std::filesystem::path folder = DataFolderOf(options);
    Reminders::Deliver({.dataFolder = folder,
                        .program = std::filesystem::read_symlink("/proc/self/exe"),
                        .icon = Environment::ResourceFolder() / "Sprites/pictures/default_icon.png"},
                       SystemClock().UnixTime());
    return 0;
}

/// Gives why the game had to quit, when it had to.
std::optional<std::string> PlayUntilQuit(const Options& options) {
    const DataFolder dataFolder(DataFolderOf(options));
    Window window(Window::Kind::OnDisplay, options.size);
    const SystemClock clock;
    std::string lastError;
    Host host({
        .dataFolder = dataFolder.Path(),
        .device = {.screen = window.ScreenSize(),
                   .dpi = window.Dpi(),
                   .locale = Environment::Locale(),
                   .graphicsTier = window.GraphicsTier()},
        .sound = Engine::AudioOutput::Speakers,
        .seed = std::random_device()(),
        .open = OpenWithSystem,
        .picturesFolder = Environment::PicturesFolder,
        // A table that is missing fails every use of it until the game has quit: the player is told once.
        .onError =
            [&lastError](const std::string& message) {
                if (std::exchange(lastError, message) != message)
                    fmt::print(stderr, "korrino: {}\n", message);
            },
        .armsReminders = true,
        .afterFrame =
            [&options] {
                if (options.quitAtHome && Engine::Scenes::CurrentName() == "Home")
                    Engine::Application::Current().Quit();
            },
    });

    Vantor::StartGame();
    WindowLoop(window, host).Run();
    return host.HasFailed() ? std::optional(lastError) : std::nullopt;
}

int Play(const Options& options) {
    std::optional<std::string> failure;
    try {
        failure = PlayUntilQuit(options);
    } catch (const std::exception& thrown) {
        ShowFailure(thrown.what());
        throw; // to be said on standard error
    }
    if (failure)
        ShowFailure(*failure);
    return failure ? 1 : 0;
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): before RunProgram, only a mistake in the options can throw
int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Keep and grow sharks in your own aquarium.", "korrino");
    AddSizeOption(commandLine, options.size, "The window's size (default: the largest 9:16 that suits the display)");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the save lives (default: ~/.local/share/korrino)")
        ->type_name("DIR");
    commandLine.add_flag(Reminders::DELIVER_OPTION, options.deliverReminders,
                         "Show the reminders that are due and wait for the next (the system's timer runs this)");
    commandLine.add_flag("--quit-at-home", options.quitAtHome, "Leave as soon as Home is on screen, to time the start");
    return RunProgram(commandLine, argc, argv,
                      [&] { return options.deliverReminders ? DeliverReminders(options) : Play(options); });
}
