#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Vantor {

/// The full-screen ad between two moments of play. It keeps one loaded, and pauses the music while it shows.
class InterstitialAd final : public Engine::Component {
public:
    /// Failed loads in a row that are tried again; a 2, 4, 8 and 16 s later.
    static constexpr int MAX_RETRY = 4;

    /// Follows the network's events and loads the first ad.
    void Initialize();
    /// With `autoDisplay`, the ad shows as soon as it has loaded.
    void Load(bool autoDisplay);
    /// Shows a loaded ad. False when none is ready.
    bool ShowIfPossible();
    /// Shows a loaded ad, or one as soon as it has loaded.
    void Show();

private:
    void OnLoaded(const std::string& unitId);
    void OnLoadFailed(const std::string& unitId);
    void OnDisplayed(const std::string& unitId);
    void OnClosed(const std::string& unitId);
    void OnFailedToDisplay(const std::string& unitId);

    int _retryCount = 0;
    bool _autoDisplay = false;
    Engine::Handle _retryTimer;
};

} // namespace Vantor
