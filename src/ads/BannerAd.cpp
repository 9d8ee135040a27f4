/*
 * Creates the banner once, shows and hides it, and publishes its state through _bannerState.
 * ShowBanner creates it on demand, while Hide before that leaves the network alone and only sets
 * the state. CalcBannerHeight turns the network's measure into canvas units.
 */
#include "ads/BannerAd.h"

#include "ads/AdId.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Device.h"
#include "engine/ui/Canvas.h"
#include "framework/core/DeviceOptimizer.h"

namespace Vantor {

using Engine::AdNetwork;

void BannerAd::Initialize() {
    if (_isInitialized)
        return;
    AdNetwork& network = AdNetwork::Current();
    const std::string id = AdId::Banner::ID();
    network.CreateBanner(id, AdNetwork::BannerPosition::BottomCenter, true);
    network.SetBannerBackgroundColor(id, Engine::Color(0, 0, 0, 1));
    network.StartBannerAutoRefresh(id);
    _isInitialized = true;
}

void BannerAd::ShowBanner() {
    Initialize();
    // The old state is tested before the new one is set, so a banner already shown is not asked
    // for again.
    if (!_bannerState.Value())
        AdNetwork::Current().ShowBanner(AdId::Banner::ID());
    _bannerState.SetValue(true);
}

void BannerAd::Hide() {
    if (_isInitialized && _bannerState.Value())
        AdNetwork::Current().HideBanner(AdId::Banner::ID());
    _bannerState.SetValue(false);
}

float BannerAd::CalcBannerHeight(const Engine::CanvasScaler& canvasScaler) const {
    const AdNetwork& network = AdNetwork::Current();
    // The network measures in pixels of the native resolution; the screen may be drawn smaller.
    const float pixels =
        network.AdaptiveBannerHeight(-1) * network.ScreenDensity() * DeviceOptimizer::ResolutionScale();
    const Engine::Size screen = Engine::Device::Current().Resolution();
    const bool byWidth = canvasScaler.MatchWidthOrHeight() < 0.001f;
    const float reference = byWidth ? canvasScaler.ReferenceResolution().x : canvasScaler.ReferenceResolution().y;
    // For example, a height of 50 at density 3 and scale 0.5 is 75 pixels. With a reference width
    // of 720 on a screen 540 wide, that makes 75 * 720 / 540 = 100 units.
    return pixels * reference / static_cast<float>(byWidth ? screen.width : screen.height);
}

} // namespace Vantor
