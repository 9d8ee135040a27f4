#pragma once

#include "desktop/services/AnalyticsFile.h"
#include "desktop/services/CrashFile.h"
#include "desktop/services/CurlHttpClient.h"
#include "desktop/services/DesktopApplication.h"
#include "desktop/services/DesktopDevice.h"
#include "desktop/services/DesktopKeyboard.h"
#include "desktop/services/DesktopMobileServices.h"
#include "desktop/services/DesktopNotifications.h"
#include "desktop/services/DesktopPlugin.h"
#include "desktop/services/DesktopStoreReview.h"
#include "desktop/services/HouseAdNetwork.h"
#include "desktop/services/HttpRemoteConfig.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"

namespace Desktop {

/// The engine with the desktop's services around it: all that the game needs in order to run, apart from a clock and
/// a window, which the program makes first.
class Host {
public:
    struct Options {
        std::filesystem::path dataFolder;
        DeviceFacts device;
        Engine::AudioOutput sound = Engine::AudioOutput::None;
        std::uint32_t seed = 1;
        Opener open;
        std::function<std::filesystem::path()> picturesFolder;
        /// Told of each exception that escapes the game's code, after the crash file.
        Engine::Errors::Handler onError;
        /// Whether the system's timer is armed for the reminders; only the real game does.
        bool armsReminders = false;
        /// Called after each frame.
        std::function<void()> afterFrame;
    };

    explicit Host(const Options& options);

    void Step(std::chrono::nanoseconds elapsed);

    bool IsPaused() const { return _runtime.IsPaused(); }
    void SetPaused(bool paused);

    bool WantsToQuit() const { return _application.WantsToQuit(); }
    bool HasFailed() const { return _application.HasFailed(); }

    HouseAdNetwork& AdNetwork() { return _adNetwork; }

private:
    DesktopDevice _device;
    DesktopKeyboard _keyboard;
    DesktopApplication _application;
    DesktopPlugin _plugin;
    AnalyticsFile _analytics;
    CrashFile _crashFile;
    CurlHttpClient _http;
    HttpRemoteConfig _remoteConfig;
    DesktopMobileServices _mobileServices;
    std::function<void()> _afterFrame;
    HouseAdNetwork _adNetwork;
    DesktopNotifications _notifications;
    DesktopStoreReview _storeReview;
    Engine::AudioDevice _audio;
    /// Last, so that the game ends while every service is still there.
    Engine::Runtime _runtime;
};

} // namespace Desktop
