/*
 * Turns button presses and shark taps into screens pushed onto the canvas stack, and refreshes the
 * tank and HUD when those screens report back. The handlers share one shape: push the screen, stop
 * if the push gave null, then attach callbacks and initialize. A shark bought in the shop is put
 * into the tank and then takes the same path as a tapped one, ending in its close-up.
 */
#include "ads/AdManager.h"
#include "ads/VideoRewardButton.h"
#include "data/RemoteConfig.h"
#include "data/user/UserData.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/SafeButton.h"
#include "home/HomePresenter.h"
#include "home/areaselect/AreaSelectDialog.h"
#include "home/feed/FeedShopDialog.h"
#include "home/focus/SharkFocusDialog.h"
#include "home/hud/HomeScreenInput.h"
#include "home/hud/HomeView.h"
#include "home/rewards/VideoRewardDialog.h"
#include "home/settings/SettingDialog.h"
#include "home/share/ShareToSnsDialog.h"
#include "home/sharkshop/SharkShopDialog.h"
#include "platform/TimeProvider.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

#include <algorithm>

// The HUD's buttons and what each opens. A screen's handler comes here with its line in `RegisterViewEvent`.
namespace Vantor {

// The tutorial calls this as its last step, after the first save, so its own screens are not
// disturbed by HUD handlers before then.
void HomePresenter::RegisterViewEvent() {
    _screenInput.OnSharkClicked.Set({this, &HomePresenter::OnSharkClicked});
    _view.ConfigButton().OnClicked.Set({this, &HomePresenter::OnConfigButton});
    _view.CameraButton().OnClicked.Set({this, &HomePresenter::OnCameraButton});
    _view.SharkButton().OnClicked.Set({this, &HomePresenter::OpenSharkShopDialog});
    _view.FeedButton().OnClicked.Set({this, &HomePresenter::OpenFeedShopDialog});
    _view.AreaButton().OnClicked.Set({this, &HomePresenter::OnOpenAreaSelect});
    _view.VideoRewardButton().OnClicked.Set({this, &HomePresenter::OpenVideoReward});
}

void HomePresenter::OnConfigButton() {
    if (auto* window = PushCanvasTemplate<SettingDialog>(ResourcePath::UI::SETTING_DIALOG))
        window->Initialize();
}

void HomePresenter::OpenSharkShopDialog() {
    if (CanvasStack()->HasCanvas())
        return;
    auto* window = PushCanvasTemplate<SharkShopDialog>(ResourcePath::UI::SHARK_SHOP_DIALOG);
    if (!window)
        return;
    // Assigned before `Initialize`, so the shop never runs without someone to take the new shark.
    window->OnSharkAdded = {this, [this](const std::shared_ptr<UserSharkData>& shark) { OnNewSharkAdded(shark); }};
    window->Initialize();
}

// `OnSharkClicked` does nothing while a canvas is on the stack, so the close-up follows a purchase
// only if the shop has left the stack by the time it reports the shark. When `AddShark` gives null
// there is nothing to focus on and the HUD stays as it is.
void HomePresenter::OnNewSharkAdded(const std::shared_ptr<UserSharkData>& sharkData) {
    if (SharkView* shark = GameService::SharkManager().AddShark(sharkData))
        OnSharkClicked(*shark);
}

void HomePresenter::OpenFeedShopDialog() {
    if (CanvasStack()->HasCanvas())
        return;
    auto* window = PushCanvasTemplate<FeedShopDialog>(ResourcePath::UI::FEED_SHOP_DIALOG);
    if (!window)
        return;
    window->OnFishAdded.Set({this, [this] {
                                 UpdateFish(TimeProvider::UnixTimeNow(), true);
                                 // Zero or less skips the request altogether, and larger values
                                 // are capped: 30 is passed on as 30, 250 as 100.
                                 if (const int rate = RemoteConfig::INTERSTITIAL_AD_FEED(); rate > 0)
                                     AdManager::Instance()->ShowInterstitialIfNeeded(std::min(rate, 100));
                             }});
    // Unlike the fish callback, this one asks for the ad with a fixed 100, whatever the remote
    // rate is. The clock is read once, so the gauge, the school and the plankton cloud all show
    // the same moment.
    window->OnPlanktonAdded.Set({this, [this] {
                                     const UnixTime now = TimeProvider::UnixTimeNow();
                                     UpdateFish(now, true);
                                     UpdatePlankton(now);
                                     AdManager::Instance()->ShowInterstitialIfNeeded(100);
                                 }});
    window->Initialize(UserData::Instance().CurrentAreaIndex());
}

void HomePresenter::OnOpenAreaSelect() {
    if (CanvasStack()->HasCanvas())
        return;
    // A move to another area reloads the scene, so nothing follows here.
    if (auto* window = PushCanvasTemplate<AreaSelectDialog>(ResourcePath::UI::AREA_SELECT_DIALOG))
        window->Initialize();
}

void HomePresenter::OpenVideoReward() {
    if (CanvasStack()->HasCanvas())
        return;
    auto* window = PushCanvasTemplate<VideoRewardDialog>(ResourcePath::UI::VIDEO_REWARD_DIALOG);
    if (!window)
        return;
    // The next playable time is read when the dialog has closed, not when it opens, so a change
    // made to it in between reaches the button. It runs on every close, whether or not a video was
    // watched.
    window->Event().OnAfterCloseAnimation.Add({this, [this] {
                                                   _view.VideoRewardButton().UpdateNextPlayableTime(
                                                       UserData::Instance().VideoRewardData().NextPlayableTime());
                                               }});
    window->Initialize();
}

void HomePresenter::OnSharkClicked(SharkView& sharkView) {
    if (CanvasStack()->HasCanvas())
        return;
    auto* window = PushCanvasTemplate<SharkFocusDialog>(ResourcePath::UI::SHARK_FOCUS_DIALOG);
    if (!window)
        return;
    window->Initialize(sharkView);
    // Hidden only once the window exists: `ShowUI` hangs on this window's closing, so after a
    // failed push nothing here would bring the HUD back.
    _view.HideUI();
    // A close-up that is still closing when the player has opened the next one leaves the HUD hidden under it.
    window->Event().OnAfterCloseAnimation.Add({this, [this] {
                                                   // Example: close-up A is still fading out when B is
                                                   // opened. A's callback finds B on the stack and
                                                   // leaves the HUD hidden; B's own callback later
                                                   // finds none and shows it. This relies on a closing
                                                   // window being off the stack by then, and screens of
                                                   // other types do not count.
                                                   const auto open = CanvasStack()->Canvases();
                                                   if (std::ranges::none_of(open, [](const auto& screen) {
                                                           return dynamic_cast<SharkFocusDialog*>(screen.Get());
                                                       }))
                                                       _view.ShowUI();
                                               }});
}

void HomePresenter::OnCameraButton() {
    if (auto* window = PushCanvasTemplate<ShareToSnsDialog>(ResourcePath::UI::SHARE_TO_SNS_WINDOW))
        window->Initialize(_worldCamera);
}

} // namespace Vantor
