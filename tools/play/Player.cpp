/*
 * Drives the game in fixed frames on a manual clock, with an offscreen window to draw into. `Wait`
 * and `SettleScene` are loops over `Step`. An error that the host reports through its callback is
 * stored, then thrown by the next check in `Step`, `SetPaused` or `Send`. Drawing is split into
 * `Send` and `Finish` so that a caller can step in between.
 */
#include "play/Player.h"

#include "engine/core/Numeric.h"
#include "engine/core/Scenes.h"
#include "framework/ui/scene/SceneTransition.h"
#include "play/PreparedSave.h"

#include <cmath>
#include <stdexcept>

namespace Play {

namespace {

std::optional<Desktop::TemporaryFolder> TemporaryFolderUnless(const std::filesystem::path& dataFolder) {
    return dataFolder.empty() ? std::optional<Desktop::TemporaryFolder>(std::in_place) : std::nullopt;
}

} // namespace

// Members are built in the order the header declares them: the data folder and the window come
// before the host, because `HostOptions` reads both. Destruction runs backwards, so the folders
// are removed only after the host has gone.
Player::Player(const Options& options, std::ostream& output)
    : _output(output),
      _seed(options.seed), _adopted{options.removesDataFolder ? options.dataFolder : std::filesystem::path()},
      _temporaryFolder(TemporaryFolderUnless(options.dataFolder)),
      _dataFolder(_temporaryFolder ? _temporaryFolder->Path() : options.dataFolder),
      _window(Desktop::Window::Kind::Offscreen, options.device.screen), _clock(options.unixTime),
      _host(HostOptions(options)) {
    if (!options.remoteValues.empty())
        _remoteValues.emplace(options.remoteValues);
    try {
        if (!options.save.empty())
            WritePreparedSave(options.save, options.unixTime);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("The prepared save: ") + error.what());
    }
}

Player::AdoptedFolder::~AdoptedFolder() {
    // With an error code `remove_all` does not throw when a file cannot be removed; an exception
    // leaving this destructor would end the program.
    std::error_code ignored;
    if (!path.empty())
        std::filesystem::remove_all(path, ignored);
}

void Player::Step() {
    const auto start = std::chrono::steady_clock::now();
    _clock.Advance(FRAME);
    _host.Step(FRAME);
    // `_hasQuit` limits this to the first time, so "quit" is printed once.
    if (_host.WantsToQuit() && !_hasQuit) {
        _host.SetPaused(true);
        _hasQuit = true;
        _output << "quit\n";
    }
    ThrowEscapedError();
    // The time covers the game's frame and a full draw. A frame that throws is not recorded.
    if (_frameTimes) {
        Draw();
        _frameTimes->push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void Player::Wait(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames)
        Step();
}

void Player::SettleScene() {
    const auto changing = [] {
        const Vantor::SceneTransition* transition = Vantor::SceneTransition::Instance();
        return Engine::Scenes::CurrentName() == "Launcher" || (transition && transition->IsTransitioning());
    };
    for (int frames = FramesIn(60); changing(); --frames) {
        if (frames == 0)
            throw std::runtime_error("The game did not settle into a scene within a minute");
        Step();
    }
}

void Player::SetPaused(bool paused) {
    if (_hasQuit)
        throw std::runtime_error("The game has quit");
    _host.SetPaused(paused);
    ThrowEscapedError();
}

Engine::FrameStats Player::Draw() {
    const Engine::FrameStats stats = Send();
    Finish();
    return stats;
}

Engine::FrameStats Player::Send() {
    const Engine::FrameStats stats = _window.Draw();
    ThrowEscapedError();
    return stats;
}

void Player::Finish() {
    _window.Finish();
}

void Player::StartTiming() {
    _frameTimes.emplace();
}

std::vector<double> Player::StopTiming() {
    // Leaves the optional empty, which is what switches timing off in `Step`.
    return std::exchange(_frameTimes, std::nullopt).value_or(std::vector<double>{});
}

Engine::Bitmap Player::Shot() {
    Draw();
    return _window.ReadPicture();
}

int Player::FramesIn(double seconds) {
    // FRAME is a hair over 1/60 s, so 1 s gives 59.9999988, rounded up to 60. Zero seconds gives
    // no frames, and 0.001 s gives one.
    return Engine::Truncate(std::ceil(std::chrono::duration<double>(seconds) / FRAME));
}

// The callbacks capture `this`, so the player must stay where it was built. `onError` keeps the
// first message when several arrive before the next check.
Desktop::Host::Options Player::HostOptions(const Options& options) {
    Desktop::DeviceFacts device = options.device;
    device.graphicsTier = _window.GraphicsTier();
    return {
        .dataFolder = _dataFolder.Path(),
        .device = device,
        .seed = options.seed,
        .open = [this](const std::string& target) { _output << "open " << target << '\n'; },
        .picturesFolder = [this] { return _dataFolder.Path() / "Pictures"; },
        .onError = [this](const std::string& message) { _escapedError = _escapedError.value_or(message); },
    };
}

void Player::ThrowEscapedError() {
    // Clears the stored error as it throws, so each is reported once.
    if (const auto error = std::exchange(_escapedError, std::nullopt))
        throw std::runtime_error("An exception escaped the game: " + *error);
}

} // namespace Play
