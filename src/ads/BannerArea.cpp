/*
 * Waits until the ad manager exists and the network has answered, then follows the banner's state
 * and moves the panel's lower edge to match.
 */
#include "ads/BannerArea.h"

#include "ads/AdManager.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Vantor {

void BannerArea::OnEnable() {
    // The wait ends with the component, and starts again when it is next enabled.
    _subscription.Stop();
    StartRoutine(RegisterAdChangedEvent());
}

Engine::Routine BannerArea::RegisterAdChangedEvent() {
    constexpr int POLL_FRAMES = 10;
    while (!AdManager::Instance() || !AdManager::Instance()->IsInitialized())
        co_await Engine::WaitFrames(POLL_FRAMES);
    // Subscribing reports the current state at once, so a banner that is already up lifts the
    // panel without waiting for a change.
    _subscription = AdManager::Instance()->Banner().OnBannerStateChanged().Subscribe(
        {this, [this](const bool& shown) { UpdateRect(shown); }});
}

void BannerArea::UpdateRect(bool showBanner) {
    const float lift =
        showBanner ? static_cast<float>(std::ceil(AdManager::Instance()->Banner().CalcBannerHeight(_canvasScaler))) : 0;
    _rect.Placement().offsetMin = {0, lift};
}

} // namespace Vantor
