#pragma once

#include "desktop/Host.h"
#include "desktop/services/Clocks.h"
#include "desktop/system/DataFolder.h"
#include "desktop/system/TemporaryFolder.h"
#include "desktop/window/Window.h"
#include "play/RemoteValues.h"

#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace Play {

/// A phone in a script's hands: the real services and an unseen window, stepped as fast as it can go.
class Player {
public:
    static constexpr std::chrono::nanoseconds FRAME{16'666'667};

    struct Options {
        /// Empty for a fresh temporary one.
        std::filesystem::path dataFolder;
        Desktop::DeviceFacts device;
        std::uint32_t seed = 1;
        std::int64_t unixTime = 0;
        /// Optional: a prepared save's description, written before the game starts (`WritePreparedSave`).
        std::string save;
        /// Whether `dataFolder` goes, with everything in it, when this does.
        bool removesDataFolder = false;
        /// Remote configuration values in force for the whole run, by key.
        std::map<std::string, std::string, std::less<>> remoteValues;
    };

    Player(const Options& options, std::ostream& output);

    /// Moves the clock on by a frame and, unless the game is paused or has quit, runs that frame.
    /// Throws when an exception has escaped the game's code.
    void Step();
    void Wait(double seconds);
    /// Steps until the game has left its launcher and no scene is on its way in, so that a scene loaded next is not
    /// replaced by the one the game was already bringing in. Throws when that takes over a minute.
    void SettleScene();
    void SetPaused(bool paused);

    /// Draws the screen to completion.
    Engine::FrameStats Draw();
    /// Draws the screen, and leaves the renderer to fill it in while the caller goes on, until `Finish`.
    Engine::FrameStats Send();
    void Finish();
    /// From now on, until `StopTiming`, every frame that runs is also drawn to completion, and its time taken.
    void StartTiming();
    /// The time of each frame since `StartTiming`, drawing included, in milliseconds; empty when none was taken.
    std::vector<double> StopTiming();
    Engine::Bitmap Shot();

    Desktop::ManualClock& Clock() { return _clock; }
    const Desktop::ManualClock& Clock() const { return _clock; }
    std::uint32_t Seed() const { return _seed; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }
    /// Whether the data folder goes when this does.
    bool OwnsDataFolder() const { return _temporaryFolder || !_adopted.path.empty(); }
    /// Asked for by a script: the game is to be killed and started again on the same data folder.
    void RequestRestart() { _restartRequested = true; }
    bool RestartRequested() const { return _restartRequested; }
    std::ostream& Output() { return _output; }

    static int FramesIn(double seconds);

private:
    Desktop::Host::Options HostOptions(const Options& options);
    void ThrowEscapedError();

    std::ostream& _output;
    std::optional<std::string> _escapedError;
    bool _hasQuit = false;
    bool _restartRequested = false;
    std::uint32_t _seed;
    /// A folder handed over by the process before, removed last of all.
    struct AdoptedFolder {
        std::filesystem::path path;
        ~AdoptedFolder();
    } _adopted;
    std::optional<Desktop::TemporaryFolder> _temporaryFolder;
    Desktop::DataFolder _dataFolder;
    Desktop::Window _window;
    Desktop::ManualClock _clock;
    Desktop::Host _host;
    std::optional<RemoteValues> _remoteValues;
    std::optional<std::vector<double>> _frameTimes;
};

} // namespace Play
