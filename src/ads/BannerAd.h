#pragma once

#include "engine/core/Component.h"
#include "engine/core/Observable.h"

namespace Engine {
class CanvasScaler;
}

namespace Vantor {

/// The banner at the bottom of the screen, and whether it is shown.
class BannerAd final : public Engine::Component {
public:
    /// Creates the banner the first time.
    void Initialize();
    void ShowBanner();
    void Hide();

    /// Tells the current state at once, then each change.
    const Engine::Observable<bool>& OnBannerStateChanged() const { return _bannerState; }
    bool IsActive() const { return _bannerState.Value(); }

    /// The banner's height in the units of the canvas that `canvasScaler` scales, whether or not it is shown.
    float CalcBannerHeight(const Engine::CanvasScaler& canvasScaler) const;

private:
    Engine::Observable<bool> _bannerState{false};
    bool _isInitialized = false;
};

} // namespace Vantor
