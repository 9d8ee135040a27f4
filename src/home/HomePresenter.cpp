/*
 * Starts the home scene: it logs the player in, then either hands over to the tutorial or sets up
 * the game, the music and the HUD. Launch notices follow one at a time, as closing one calls
 * OpenLaunchDialogIfNeeded again until nothing is due. UserData is the shared source for points,
 * supplies and settings, and its save failures are told from here as well.
 */
#include "home/HomePresenter.h"

#include "ads/VideoRewardButton.h"
#include "app/LocalNotificationRegistrar.h"
#include "data/RemoteConfig.h"
#include "data/user/UserData.h"
#include "engine/core/Format.h"
#include "engine/core/MainThread.h"
#include "engine/services/Application.h"
#include "framework/core/ApplicationVersion.h"
#include "framework/core/AudioManager.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "home/hud/HomeScreenInput.h"
#include "home/hud/HomeView.h"
#include "home/rewards/PointRewardDialog.h"
#include "platform/Constants.h"
#include "platform/PlatformUtil.h"
#include "platform/TimeProvider.h"
#include "world/FeedManager.h"
#include "world/GameService.h"

#include <algorithm>

namespace Vantor {

HomePresenter::HomePresenter(const Wiring& wiring)
    : ScenePresenter(wiring.scene), _view(wiring.view), _worldCamera(wiring.worldCamera),
      _screenInput(wiring.screenInput) {}

void HomePresenter::OnStart() {
    UserData& data = UserData::Instance();
    // Told on the next frame, over whatever the save's caller opens or closes meanwhile. A failure of an earlier scene
    // is told too.
    data.OnSaveFailed.Add({this, [this] { Engine::MainThread::Post({this, &HomePresenter::TellSaveFailure}); }});
    Engine::MainThread::Post({this, &HomePresenter::TellSaveFailure});
    const UnixTime now = TimeProvider::UnixTimeNow();
    // Login comes after the subscription above, so a save that fails during it is noticed too.
    data.Login(now);
    // An unfinished tutorial ends the start here: no game service, music, HUD or launch notice is
    // set up by this presenter.
    if (!data.Tutorial().IsFinished()) {
        OpenTutorial();
        return;
    }

    // The dead leave the data before the game service is initialized for the same area. The count
    // is kept for the notice, which opens only once the view is ready.
    const int deadCount = data.RemoveDeadUnits(data.CurrentAreaIndex());
    GameService::Instance()->Initialize(data.CurrentAreaIndex());
    PlayBGM();
    InitializeView(now);
    RegisterViewEvent();
    if (deadCount >= 1)
        OpenDeadUnitsDialog(deadCount);
    else
        OpenLaunchDialogIfNeeded();
    // These two do not wait for the notices.
    RequestAppTrackingIfNeeded();
    if (LocalNotificationRegistrar* notifications = LocalNotificationRegistrar::Instance())
        notifications->InitializeIfNeeded();
}

// Does nothing when no failure is left to tell, so it may be posted more often than saves fail.
void HomePresenter::TellSaveFailure() {
    // The game plays on: what the player does now is kept until the game closes, and written by the next save that
    // succeeds.
    if (const std::optional<SaveFailure> failure = UserData::Instance().TakeSaveFailureToTell())
        OpenMessageBoxOkWithKey("msg_save_failed_title", SaveFailureTextKey(*failure), {});
}

void HomePresenter::OnPause(bool paused) {
    if (paused)
        UserData::Instance().Save(false);
}

// The points belong to the user data and not to this scene, so the subscription made in
// InitializeView is ended here.
void HomePresenter::OnDestroy() {
    _disposable.StopAll();
}

void HomePresenter::OnBack() {
    OpenMessageBoxOkCancelWithKey("msg_confirm", "msg_quit_app_title",
                                  {this, [] { Engine::Application::Current().Quit(); }}, {});
}

void HomePresenter::InitializeView(UnixTime currentUnixTime) {
    _screenInput.Initialize(_worldCamera);
    _view.Initialize();
    const Engine::Observable<int>& point = UserData::Instance().Currency().Point();
    // The first value is set without animation and before subscribing, so only later changes count
    // up or down.
    _view.UpdatePoint(point.Value(), false);
    // Purchases count down on the HUD, and rewards count up.
    _disposable.Add(point.SubscribeToChanges({this, [this](int value) { _view.UpdatePoint(value, true); }}));
    UpdateFish(currentUnixTime, false);
    UpdatePlankton(currentUnixTime);
    _view.VideoRewardButton().UpdateNextPlayableTime(UserData::Instance().VideoRewardData().NextPlayableTime());
    _view.ShowUI();
}

void HomePresenter::PlayBGM() {
    using ResourcePath::Audio::BGM_LIST;
    // Kept signed, because an unsigned count would turn a negative index into a huge number before
    // the remainder. With 5 tracks, -1 gives 4 and 7 gives 2.
    const int count = static_cast<int>(BGM_LIST.size());
    // A save may hold any number, and a negative one names a track too.
    const int index = ((UserData::Instance().Setting().BgmIndex() % count) + count) % count;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBGM(BGM_LIST[static_cast<std::size_t>(index)]);
}

void HomePresenter::UpdateFish(UnixTime currentUnixTime, bool withAnimation) {
    // The supply is in percent: 75 goes to the feed manager as 0.75 and to the view as 75.
    const int supply = UserData::Instance().GetCurrentArea()->CalcCurrentFishSupply(currentUnixTime);
    GameService::FeedManager().SetFish(static_cast<float>(supply) * 0.01f);
    _view.UpdateFishSupply(supply, withAnimation);
}

void HomePresenter::UpdatePlankton(UnixTime currentUnixTime) {
    // The share of the interval that is left, divided as floats because whole numbers would drop
    // the fraction: 90 of 360 gives 0.25. The clamp turns 400 of 300 into 1, and a negative rest
    // into 0.
    const float remain =
        static_cast<float>(UserData::Instance().GetCurrentArea()->CalcRemainPlanktonSupply(currentUnixTime)) /
        static_cast<float>(RemoteConfig::PLANKTON_INTERVAL_SEC());
    GameService::FeedManager().SetPlankton(std::clamp(remain, 0.0f, 1.0f));
}

// The update notice goes first, and the point reward is tried only when that notice does not open.
// Both lead back here when they are done.
void HomePresenter::OpenLaunchDialogIfNeeded() {
    if (!OpenLatestAppDialogIfNeeded())
        OpenPointRewardIfNeeded();
}

bool HomePresenter::OpenLatestAppDialogIfNeeded() {
    if (!s_needCheckAppVersion)
        return false;
    // Cleared before the comparisons, so the next pass skips the check. Cancelling relies on this:
    // it calls the chain again, which then moves on to the point reward instead of reopening the
    // notice.
    s_needCheckAppVersion = false;
    const std::string remoteVersion = RemoteConfig::APP_VERSION();
    if (remoteVersion == "0.0.0")
        return false;
    // An installed version equal to the remote one, or ahead of it, gets no notice.
    if (ApplicationVersion(remoteVersion) <= ApplicationVersion(Engine::Application::Current().Settings().version))
        return false;

    const auto update = [this] {
        Engine::Application::Current().OpenUrl(Constants::Google::STORE_URL());
        // Choosing the update sets the check again, so the notice reopens at once and is there
        // when the player returns from the store. Only cancelling lets the chain go on.
        s_needCheckAppVersion = true;
        OpenLaunchDialogIfNeeded();
    };
    OpenMessageBoxOkCancel(
        "", TextProvider::Find("ui_new_app_version_body"), TextProvider::Find("ui_new_app_version_update_button"),
        TextProvider::Find("ui_messagebox_cancel"), {this, update}, {this, &HomePresenter::OpenLaunchDialogIfNeeded});
    return true;
}

// Comes ahead of the other launch notices, which start when this one is closed.
void HomePresenter::OpenDeadUnitsDialog(int deadCount) {
    OpenMessageBoxOk(TextProvider::Find("ui_unit_dead_title"),
                     Engine::Format(TextProvider::Find("ui_unit_dead_body"), deadCount),
                     {this, &HomePresenter::OpenLaunchDialogIfNeeded});
    // The starved sharks left the list at the start: that is stored now, while the notice shows.
    UserData::Instance().Save(false);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySE(ResourcePath::Audio::SE_UNIT_DEAD);
}

bool HomePresenter::OpenPointRewardIfNeeded() {
    const UserPlayData& play = UserData::Instance().PlayData();
    const UnixTime now = TimeProvider::UnixTimeNow();
    if (!play.CanReceivePoint(now))
        return false;
    const int points = play.CalcReceivePoint(now);
    auto* dialog = PushCanvasTemplate<PointRewardDialog>(ResourcePath::UI::POINT_REWARD_DIALOG);
    // Without a dialog nothing opens and no points are handed over here; the chain simply ends.
    if (!dialog)
        return false;
    // The dialog has stamped the collection by then, so the chain finds nothing more due and ends.
    dialog->Event().OnAfterCloseAnimation.Add({this, &HomePresenter::OpenLaunchDialogIfNeeded});
    dialog->Initialize(points);
    return true;
}

// The running check keeps a second call from starting another wait beside the first.
void HomePresenter::RequestAppTrackingIfNeeded() {
    if (!_appTrackingRoutine.IsRunning() && PlatformUtil::ShouldRequestTrackingAuthorization())
        _appTrackingRoutine = StartRoutine(AppTrackingRoutine());
}

Engine::Routine HomePresenter::AppTrackingRoutine() {
    // Asks once a second until the platform is ready to take the request, without holding up the
    // rest of the scene.
    while (!PlatformUtil::CanRequestAppTrackingAuthorization())
        co_await Engine::WaitSeconds(1);
    // The answer is not used, so the callback is empty.
    PlatformUtil::RequestTrackingAuthorization({this, [](int) {}});
    _appTrackingRoutine = {};
}

} // namespace Vantor
