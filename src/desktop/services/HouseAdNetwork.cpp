/*
 * Plays the part of an ad network with timers and templates. The interstitial and the rewarded
 * video share one set of methods, each with its own Slot, whose state runs from Empty through
 * Loading and Ready to Showing, and back to Empty on closing. While an ad shows, Tick runs ten
 * times a second to update the countdown and to unlock or pay. The banner stands apart, with just
 * an id, a colour and a face.
 */
#include "desktop/services/HouseAdNetwork.h"

#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/core/Stage.h"
#include "engine/core/Template.h"
#include "engine/core/Timer.h"

#include <algorithm>
#include <cmath>

namespace Desktop {
namespace {

using Engine::AdFace;
using Engine::Owner;
using Engine::TimeMode;

/// How often a face's countdown is brought up to date.
constexpr double TICK_SECONDS = 0.1;

double Now() {
    return Engine::Time::Now(TimeMode::Unscaled);
}

AdFace& MakeFace(std::string_view path) {
    Engine::Object& object = Engine::Template::Load(path).Instantiate(Engine::Stage::KeptRoot());
    return object.Get<AdFace>();
}

} // namespace

void HouseAdNetwork::Initialize() {
    // The starting flag is set by the first call and stays set, so calling again during the delay
    // starts no second timer.
    if (_isInitialized || std::exchange(_isStarting, true))
        return;
    // The network's own work captures only the network, which outlives the engine.
    Engine::Timer::After(_options.startSeconds, TimeMode::Unscaled, {Owner::None(), [this] {
                                                                         // Set before the event, so that a listener can load
                                                                         // an ad straight away; Load fails until this is
                                                                         // true.
                                                                         _isInitialized = true;
                                                                         OnInitialized.Raise();
                                                                     }});
}

void HouseAdNetwork::Post(const Event& event, const std::string& unitId) {
    // The id is copied, since a slot may have taken another one by the time this runs. The event
    // is held by reference and must still exist then.
    Engine::MainThread::Post({Owner::None(), [&event, unitId] { event.Raise(unitId); }});
}

// Only remembers the id; nothing is drawn until ShowBanner is called with the same one.
void HouseAdNetwork::CreateBanner(std::string_view unitId, BannerPosition, bool) {
    _bannerId = unitId;
}

void HouseAdNetwork::SetBannerBackgroundColor(std::string_view, Engine::Color color) {
    // Kept as well as applied, so a colour set before the banner is shown, or between two
    // showings, is not lost.
    _bannerColor = color;
    if (_banner)
        _banner->SetBackgroundColor(color);
}

void HouseAdNetwork::ShowBanner(std::string_view unitId) {
    if (_banner || unitId != _bannerId)
        return;
    _banner = MakeFace(BANNER_TEMPLATE);
    if (_bannerColor)
        _banner->SetBackgroundColor(*_bannerColor);
}

void HouseAdNetwork::HideBanner(std::string_view) {
    if (AdFace* banner = _banner.Get())
        banner->Object().Destroy();
    _banner = {};
}

float HouseAdNetwork::AdaptiveBannerHeight(float width) const {
    // A slim strip: an eighth of its width, between the usual 50 and 90.
    constexpr float PART_OF_WIDTH = 1.0f / 8;
    // A negative width stands for the whole screen. With the default 540 pixels at 160 dpi that is
    // 540, an eighth is 67.5, and the result 68. A width of 320 gives 40, which is raised to 50.
    const float fullWidth = static_cast<float>(_options.screen.width) / ScreenDensity();
    return std::round(std::clamp((width < 0 ? fullWidth : width) * PART_OF_WIDTH, 50.0f, 90.0f));
}

AdFace* HouseAdNetwork::FullScreenFace() const {
    if (AdFace* face = _interstitial.face.Get())
        return face;
    return _rewarded.face.Get();
}

bool HouseAdNetwork::HasPlayedOut() const {
    for (const Slot* slot : {&_interstitial, &_rewarded})
        if (slot->state == State::Showing)
            return slot->isRewarded ? slot->hasPaid : Now() >= slot->opensAt + _options.interstitialLockSeconds;
    return false;
}

void HouseAdNetwork::Load(Slot& slot, std::string_view unitId) {
    if (!_isInitialized) {
        Post(slot.events->OnLoadFailed, std::string(unitId));
        return;
    }
    // A repeated request is dropped without an event. A slot that is Ready does load again, and is
    // not ready until that load ends.
    if (slot.state == State::Loading || slot.state == State::Showing)
        return;
    slot.unitId = unitId;
    slot.state = State::Loading;
    slot.timer =
        Engine::Timer::After(_options.loadSeconds, TimeMode::Unscaled, {Owner::None(), [&slot] {
                                                                            // Ready comes before the event, so that a listener
                                                                            // can show the ad from within OnLoaded.
                                                                            slot.state = State::Ready;
                                                                            slot.events->OnLoaded.Raise(slot.unitId);
                                                                        }});
}

void HouseAdNetwork::Show(Slot& slot, std::string_view unitId) {
    // Only one full-screen ad may be up, so this also fails while the other slot's face is there.
    // The slot keeps its state and can be shown later.
    if (!slot.IsReady(unitId) || FullScreenFace()) {
        Post(slot.events->OnDisplayFailed, std::string(unitId));
        return;
    }
    slot.state = State::Showing;
    slot.hasPaid = false;
    slot.opensAt = Now();
    AdFace& face = MakeFace(slot.isRewarded ? REWARDED_TEMPLATE : INTERSTITIAL_TEMPLATE);
    slot.face = face;
    face.SetClosable(slot.isRewarded); // A video can be left at any time, but then it does not pay.
    face.OnCloseClicked.Set({&face, [this, &slot] { Close(slot); }});
    face.OnAdClicked.Set({&face, [&slot] { Post(slot.events->OnClicked, slot.unitId); }});
    slot.timer = Engine::Timer::Every(TICK_SECONDS, TimeMode::Unscaled, {&face, [this, &slot] { Tick(slot); }});
    Post(slot.events->OnDisplayed, slot.unitId);
}

void HouseAdNetwork::Tick(Slot& slot) {
    AdFace* face = slot.face.Get();
    if (!face)
        return;
    const double length = slot.isRewarded ? _options.videoSeconds : _options.interstitialLockSeconds;
    // Rounded up for display, so 0 appears only when the time is over: 3.25 seconds into a 5
    // second video, 1.75 are left and the face shows 2.
    const double left = std::max(0.0, slot.opensAt + length - Now());
    face->ShowSecondsLeft(static_cast<int>(std::ceil(left)));
    if (left > 0)
        return;
    // The timer keeps ticking after the end, so the flag makes sure that the reward is posted once
    // per showing.
    if (!slot.isRewarded)
        face->SetClosable(true);
    else if (!std::exchange(slot.hasPaid, true))
        Post(slot.events->OnReceivedReward, slot.unitId);
}

void HouseAdNetwork::Close(Slot& slot) {
    // A second click on a face that is already closing must not report the ad as hidden twice.
    if (slot.state != State::Showing)
        return;
    slot.state = State::Empty;
    slot.timer.Stop();
    if (AdFace* face = slot.face.Get())
        face->Object().Destroy();
    slot.face = {};
    Post(slot.events->OnHidden, slot.unitId);
}

} // namespace Desktop
