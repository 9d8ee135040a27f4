#pragma once

#include "ads/BannerAd.h"
#include "ads/InterstitialAd.h"
#include "ads/VideoAd.h"
#include "framework/core/SingletonComponent.h"

#include <string>

namespace Vantor {

/// The game's one way to the ad network. It lives across scenes, with its three ad units beside it.
class AdManager final : public SingletonComponent<AdManager> {
public:
    struct Wiring {
        BannerAd& banner;
        InterstitialAd& interstitial;
        VideoAd& video;
        std::string sdkKey;
    };

    explicit AdManager(const Wiring& wiring)
        : _banner(wiring.banner), _interstitial(wiring.interstitial), _video(wiring.video), _sdkKey(wiring.sdkKey) {}

    /// From the network's first answer on.
    bool IsInitialized() const { return _isInitialized; }

    /// At most one interstitial per interval of play, and then with a chance of (`rate` + 1) in 100 below 99 and
    /// always from 99 up; none during the tutorial. True when it let one through, shown now or once it has loaded.
    bool ShowInterstitialIfNeeded(int rate);
    void ShowInterstitial();

    /// False, calling nothing, before the network has answered. Otherwise `handler` hears how it went.
    bool ShowVideo(VideoAd::IVideoAdHandler& handler);

    BannerAd& Banner() const { return _banner; }
    void HideBanner() { _banner.Hide(); }
    void ShowBanner() { _banner.ShowBanner(); }
    void PreLoadVideoIfNeeded();

private:
    void OnStart() override;
    void OnSdkInitialized();

    BannerAd& _banner;
    InterstitialAd& _interstitial;
    VideoAd& _video;
    std::string _sdkKey;
    bool _isInitialized = false;
    /// Engine time, in seconds, of the last interstitial that the gate let through; long ago at first.
    double _lastShownAt = -1000;
};

} // namespace Vantor
