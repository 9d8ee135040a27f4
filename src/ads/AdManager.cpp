/*
 * Starts the ad network and passes the game's requests on to the three ad units. OnStart
 * subscribes before it initializes the network, so the answer cannot be missed. That answer sets
 * _isInitialized, without which interstitials and videos are not passed on.
 */
#include "ads/AdManager.h"

#include "data/user/UserData.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/services/AdNetwork.h"
#include "platform/Constants.h"

namespace Vantor {

using Engine::AdNetwork;

void AdManager::OnStart() {
    AdNetwork& network = AdNetwork::Current();
    network.SetVerboseLogging(false);
    network.OnInitialized.Add({this, &AdManager::OnSdkInitialized});
    network.SetSdkKey(_sdkKey);
    network.Initialize();
}

void AdManager::OnSdkInitialized() {
    _isInitialized = true;
    _video.Initialize();
    // The video's Initialize only subscribes to events, so its first load has to be asked for
    // here.
    _video.PreLoadIfNeeded(false);
    _interstitial.Initialize();
    _interstitial.Load(false);
    _banner.Initialize();
    _banner.ShowBanner();
}

bool AdManager::ShowInterstitialIfNeeded(int rate) {
    if (!UserData::Instance().Tutorial().IsFinished())
        return false;
    const double sinceLast = Engine::Time::Now() - _lastShownAt;
    // Truncation counts whole seconds: 29.9 s since the last one counts as 29.
    if (Engine::Truncate<int>(sinceLast) < Constants::GameParams::INTERSTITIAL_AD_INTERVAL_SEC)
        return false;
    // With a rate of 30, rolls from 0 to 30 pass and higher ones stop here.
    if (rate != 100 && Engine::Random::Range(0, 100) > rate)
        return false;
    ShowInterstitial();
    _lastShownAt = Engine::Time::Now();
    return true;
}

void AdManager::ShowInterstitial() {
    if (_isInitialized)
        _interstitial.Show();
}

bool AdManager::ShowVideo(VideoAd::IVideoAdHandler& handler) {
    if (!_isInitialized)
        return false;
    _video.ShowVideo(handler);
    return true;
}

void AdManager::PreLoadVideoIfNeeded() {
    if (_isInitialized)
        _video.PreLoadIfNeeded(false);
}

} // namespace Vantor
