/*
 * Carries one screen's request for a rewarded video from loading through display to its outcome.
 * ShowVideo records the requester, then plays a ready video or loads one; the network's events
 * move the request on, retry it after a delay, or end it in GiveUp or OnClosed. Both of these
 * clear _handler before they call the requester, so that a new request made inside the callback is
 * kept.
 */
#include "ads/VideoAd.h"

#include "ads/AdId.h"
#include "ads/RetryDelay.h"
#include "engine/core/Timer.h"
#include "engine/services/AdNetwork.h"
#include "framework/core/AudioManager.h"
#include "framework/ui/stack/StackableCanvas.h"

#include <stdexcept>

namespace Vantor {

using Engine::AdNetwork;

void VideoAd::Initialize() {
    AdNetwork::FullScreenEvents& events = AdNetwork::Current().RewardedEvents();
    events.OnLoaded.Add({this, &VideoAd::OnLoaded});
    events.OnLoadFailed.Add({this, &VideoAd::OnLoadFailed});
    events.OnDisplayFailed.Add({this, &VideoAd::OnFailedToDisplay});
    events.OnDisplayed.Add({this, &VideoAd::OnDisplayed});
    events.OnHidden.Add({this, &VideoAd::OnClosed});
    events.OnReceivedReward.Add({this, &VideoAd::OnReceivedReward});
}

void VideoAd::PreLoad(bool autoDisplay) {
    _autoDisplay = autoDisplay;
    AdNetwork::Current().LoadRewardedAd(AdId::VideoReward::ID());
}

void VideoAd::PreLoadIfNeeded(bool autoShow) {
    // When a video is ready, nothing is loaded and _autoDisplay keeps its value.
    if (!AdNetwork::Current().IsRewardedAdReady(AdId::VideoReward::ID()))
        PreLoad(autoShow);
}

void VideoAd::ShowVideo(IVideoAdHandler& handler) {
    // The handler interface cannot tell whether its object still lives, so the object's Tracked
    // base is followed instead. The check throws before any state changes.
    const auto* owner = dynamic_cast<const Engine::Tracked*>(&handler);
    if (!owner)
        throw std::invalid_argument("A video's requester must be something that a reference can follow");
    // The same handler asking again gets no failure; its request just starts over with fresh
    // counts.
    if (IVideoAdHandler* earlier = Requester(); earlier && earlier != &handler)
        GiveUp(FailReason::Load);

    _handler = &handler;
    _handlerOwner = owner;
    const std::int64_t request = ++_requestNumber;
    _retryCount = 0;
    _displayFailureCount = 0;

    AdNetwork& network = AdNetwork::Current();
    if (!network.IsInitialized()) {
        // The timer lets ShowVideo return before the handler hears of the failure. If request 6
        // arrives before the timer of request 5 fires, the numbers differ and the timer does
        // nothing.
        Engine::Timer::After(0.01, Engine::TimeMode::Unscaled, {this, [this, request] {
                                                                    if (request == _requestNumber)
                                                                        GiveUp(FailReason::Load);
                                                                }});
        return;
    }
    if (network.IsRewardedAdReady(AdId::VideoReward::ID()))
        network.ShowRewardedAd(AdId::VideoReward::ID());
    else
        PreLoad(true);
}

VideoAd::IVideoAdHandler* VideoAd::Requester() {
    // A closing screen is still there for a moment, but a video that it would have to pay for must not show.
    if (_handler && (!_handlerOwner.IsAlive() || IsOnClosedScreen(_handlerOwner))) {
        _handler = nullptr;
        // With the flag off, a load still under way is kept for later instead of being shown.
        _autoDisplay = false;
    }
    return _handler;
}

void VideoAd::GiveUp(FailReason reason) {
    _autoDisplay = false;
    // A retry still pending would otherwise start a load after the request has ended.
    _retryTimer.Stop();
    IVideoAdHandler* requester = Requester();
    _handler = nullptr;
    if (requester)
        requester->OnAdFailed(reason);
}

void VideoAd::RetryAfter(int attempt) {
    _retryTimer.Stop();
    _retryTimer = Engine::Timer::After(RetryDelay(attempt), Engine::TimeMode::Unscaled, {this, [this] {
                                                                                             // Called for its side effect: if the requester has
                                                                                             // gone, it turns _autoDisplay off, and Retry then
                                                                                             // loads without showing.
                                                                                             Requester();
                                                                                             Retry();
                                                                                         }});
}

void VideoAd::OnLoaded(const std::string& unitId) {
    _retryCount = 0;
    if (_autoDisplay && Requester())
        AdNetwork::Current().ShowRewardedAd(unitId);
}

void VideoAd::OnLoadFailed(const std::string&) {
    Requester();
    if (++_retryCount <= MAX_RETRY)
        RetryAfter(_retryCount);
    else
        GiveUp(FailReason::Load);
}

void VideoAd::OnFailedToDisplay(const std::string&) {
    if (++_displayFailureCount > MAX_RETRY) {
        GiveUp(FailReason::Show);
        return;
    }
    // A video that was ready at the request shows without a load, so the flag may still be off.
    if (Requester())
        _autoDisplay = true;
    // The wait follows the display failures, so it grows from 2 to 16 s even when the loads in
    // between succeed and reset _retryCount.
    RetryAfter(_displayFailureCount);
}

void VideoAd::OnDisplayed(const std::string&) {
    _retryCount = 0;
    _displayFailureCount = 0;
    _isCompletelyPlayed = false;
    _autoDisplay = false;
    _retryTimer.Stop();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PauseBGM();
    if (IVideoAdHandler* requester = Requester())
        requester->OnAdOpened();
}

void VideoAd::OnReceivedReward(const std::string&) {
    // The reward is only noted here; the requester hears of it when the video closes.
    _isCompletelyPlayed = true;
}

void VideoAd::OnClosed(const std::string&) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->ResumeBGM();
    const bool playCompletely = std::exchange(_isCompletelyPlayed, false);
    IVideoAdHandler* requester = Requester();
    _handler = nullptr;
    // The next load is asked for before the requester is told. The other way round, this would
    // switch off the automatic display of a video requested inside the callback.
    PreLoad(false);
    if (requester)
        requester->OnAdSucceeded(playCompletely);
}

} // namespace Vantor
