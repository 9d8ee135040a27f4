/*
 * Builds the engine with the desktop's services around it and drives them frame by frame. The
 * constructor fills the services from the options and the environment, and makes the runtime once
 * they exist. `Step` then takes in web answers, runs the game, updates the sound and calls the
 * frame hook, in that order.
 */
#include "desktop/Host.h"

#include "desktop/system/Environment.h"
#include "desktop/system/MutedStandardError.h"

namespace Desktop {
namespace {

Engine::AudioDevice OpenAudio(Engine::AudioOutput output) {
    // It needs a name: a temporary would be gone before the device is opened in the next
    // statement.
    const MutedStandardError muted; // The sound libraries complain of every device that they try in vain.
    return Engine::AudioDevice(output);
}

Reminders::Delivery ReminderDelivery(const std::filesystem::path& dataFolder) {
    // The link is resolved here because in another process it would point to that process's own
    // program.
    return {.dataFolder = dataFolder,
            .program = std::filesystem::read_symlink("/proc/self/exe"),
            .icon = Environment::ResourceFolder() / "Sprites/pictures/default_icon.png"};
}

} // namespace

// Members are built in the order of their declaration, not of this list. `_application` has to be
// declared before `_remoteConfig` and `_storeReview`, which read its settings.
Host::Host(const Options& options)
    : _device(options.device), _application(Environment::Settings(), options.dataFolder, options.open),
      _plugin(options.picturesFolder), _analytics(options.dataFolder), _crashFile(options.dataFolder),
      _remoteConfig({.url = _application.Settings().remoteConfigUrl}, options.dataFolder),
      _afterFrame(options.afterFrame), _adNetwork({.screen = options.device.screen, .dpi = options.device.dpi}),
      _notifications(ReminderDelivery(options.dataFolder), options.armsReminders),
      _storeReview(_application.Settings().packageId), _audio(OpenAudio(options.sound)),
      _runtime({.resourceFolder = Environment::ResourceFolder(),
                .seed = options.seed,
                .onError = [this, onError = options.onError](const std::string& message) {
                    _crashFile.RecordException(message);
                    onError(message);
                }}) {}

void Host::Step(std::chrono::nanoseconds elapsed) {
    // Comes before the game's step, so that requests which have ended are settled when this
    // frame's code runs.
    _http.Poll();
    _runtime.Step(elapsed);
    Engine::AudioDevice::Current().Update();
    if (_afterFrame)
        _afterFrame();
}

void Host::SetPaused(bool paused) {
    Engine::AudioDevice::Current().SetPaused(paused);
    _runtime.SetPaused(paused);
}

} // namespace Desktop
