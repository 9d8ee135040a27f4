#pragma once

#include "engine/core/Service.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// What this copy of the app was configured with. An address that is not set is empty.
struct AppSettings {
    std::string version;
    std::string packageId;
    /// Holds a secret token: never log or show it.
    std::string supportUrl;
    std::string developerUrl;
    std::string remoteConfigUrl;
    std::string adKey;
    std::string adBannerId;
    std::string adInterstitialId;
    std::string adVideoId;
};

/// The app as the operating system sees it.
class Application : public Service<Application> {
public:
    virtual ~Application() = default;

    virtual const AppSettings& Settings() const = 0;
    /// A folder private to the app that survives restarts.
    virtual std::filesystem::path PersistentDataPath() const = 0;

    /// Hands the address to another app. Nothing is reported back.
    virtual void OpenUrl(std::string_view url) = 0;
    /// Ends the process after this frame, delivering a pause first.
    virtual void Quit() = 0;
    /// As `Quit`, for a game that cannot go on: the process ends as having failed.
    virtual void QuitWithFailure() = 0;
};

} // namespace Engine
