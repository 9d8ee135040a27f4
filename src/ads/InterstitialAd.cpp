/*
 * Keeps a full-screen ad at hand by answering the network's events: a loaded ad may show at once,
 * a failed load is retried on a timer, and closing an ad loads the next. _autoDisplay carries the
 * wish to show through loads and retries, until an ad is displayed or a load is asked for without
 * it.
 */
#include "ads/InterstitialAd.h"

#include "ads/AdId.h"
#include "ads/RetryDelay.h"
#include "engine/core/Timer.h"
#include "engine/services/AdNetwork.h"
#include "framework/core/AudioManager.h"

namespace Vantor {

using Engine::AdNetwork;

void InterstitialAd::Initialize() {
    AdNetwork::FullScreenEvents& events = AdNetwork::Current().InterstitialEvents();
    events.OnLoaded.Add({this, &InterstitialAd::OnLoaded});
    events.OnLoadFailed.Add({this, &InterstitialAd::OnLoadFailed});
    events.OnDisplayed.Add({this, &InterstitialAd::OnDisplayed});
    events.OnHidden.Add({this, &InterstitialAd::OnClosed});
    events.OnDisplayFailed.Add({this, &InterstitialAd::OnFailedToDisplay});
    Load(false);
}

void InterstitialAd::Load(bool autoDisplay) {
    _autoDisplay = autoDisplay;
    AdNetwork::Current().LoadInterstitial(AdId::Interstitial::ID());
}

bool InterstitialAd::ShowIfPossible() {
    AdNetwork& network = AdNetwork::Current();
    const bool isReady = network.IsInterstitialReady(AdId::Interstitial::ID());
    if (isReady)
        network.ShowInterstitial(AdId::Interstitial::ID());
    return isReady;
}

void InterstitialAd::Show() {
    if (!ShowIfPossible())
        Load(true);
}

void InterstitialAd::OnLoaded(const std::string&) {
    _retryCount = 0;
    if (_autoDisplay)
        ShowIfPossible();
}

void InterstitialAd::OnLoadFailed(const std::string&) {
    ++_retryCount;
    if (_retryCount > MAX_RETRY)
        return; // Until a load succeeds, each later failure gives up at once.
    // Stopping the earlier timer keeps at most one retry pending.
    _retryTimer.Stop();
    // Unscaled time keeps the retry independent of the game's time scale. The flag is read when
    // the timer fires, so a Show made during the wait still counts.
    _retryTimer = Engine::Timer::After(RetryDelay(_retryCount), Engine::TimeMode::Unscaled,
                                       {this, [this] { Load(_autoDisplay); }});
}

void InterstitialAd::OnDisplayed(const std::string&) {
    // Cleared here so that a load finishing while this ad is up does not show another.
    _autoDisplay = false;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PauseBGM();
}

void InterstitialAd::OnClosed(const std::string&) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->ResumeBGM();
    Load(false);
}

void InterstitialAd::OnFailedToDisplay(const std::string&) {
    // Loading with automatic display again would fail the same way, as often as the network answers.
    Load(false);
}

} // namespace Vantor
