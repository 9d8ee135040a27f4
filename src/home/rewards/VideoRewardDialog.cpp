/*
 * Offers a rewarded video and pays for one watched to its end. A click goes from the view as
 * OnPlay or OnClosed to the presenter, which asks AdManager for the video and then waits for its
 * callbacks. The loading overlay covers the time from the request until the video opens, ends or
 * fails. On a payout the reward dialog is pushed first and this window is removed from the stack
 * last.
 */
#include "home/rewards/VideoRewardDialog.h"

#include "ads/AdManager.h"
#include "ads/RewardDialog.h"
#include "data/user/UserData.h"
#include "framework/core/AudioManager.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/widgets/LoadingOverlay.h"
#include "platform/TimeProvider.h"

namespace Vantor {

VideoRewardView::VideoRewardView(const WindowViewWithSound::Wiring& window, const Wiring& wiring)
    : WindowViewWithSound(window), _playButton(wiring.playButton), _closeButton(wiring.closeButton) {}

void VideoRewardView::OnCreate() {
    _playButton.OnClicked.Set({this, [this] { OnPlay.Raise(); }});
    _closeButton.OnClicked.Set({this, [this] { OnClosed.Raise(); }});
}

void VideoRewardPresenter::OnCreate() {
    SetViewEvents();
    _loadingOverlay.Object().SetActive(false);
}

void VideoRewardPresenter::Initialize() {
    SetViewEvents();
}

void VideoRewardPresenter::SetViewEvents() {
    _view.OnClosed.Set({this, &VideoRewardPresenter::OnReceiveBackKeyEvent});
    _view.OnPlay.Set({this, &VideoRewardPresenter::OnPlay});
}

void VideoRewardPresenter::OnPlay() {
    AdManager* ads = AdManager::Instance();
    // A missing manager and a refused request end alike: the OK of the message closes the window.
    // The message of OnAdFailed has no such action and leaves the window open for another try.
    if (ads && ads->ShowVideo(*this))
        _loadingOverlay.Show();
    else
        OpenMessageBoxOkWithKey("video_reward_error_title", "video_reward_error_load",
                                {this, [this] { RemoveFromStack(); }});
}

void VideoRewardPresenter::OnAdOpened() {
    _loadingOverlay.Hide();
}

void VideoRewardPresenter::OnAdSucceeded(bool playCompletely) {
    if (playCompletely)
        OnVideoCompleted();
    // OnAdOpened may have hidden the overlay already, so it is hidden here only while it is still
    // up.
    if (_loadingOverlay.Object().IsActive())
        _loadingOverlay.Hide();
}

void VideoRewardPresenter::OnAdFailed(VideoAd::FailReason reason) {
    _loadingOverlay.Hide();
    OpenMessageBoxOkWithKey("video_reward_error_title",
                            reason == VideoAd::FailReason::Show ? "video_reward_error_play" : "video_reward_error_load",
                            {});
}

void VideoRewardPresenter::OnVideoCompleted() {
    bool withBonus = false;
    const int points = UserVideoRewardData::DrawReward(withBonus);
    auto* reward = PushCanvasTemplate<RewardDialog>(ResourcePath::UI::REWARD_DIALOG_POINT);
    // Without the dialog the played time is not touched either, so the wait for the next video
    // does not begin.
    if (!reward)
        return;
    UserData& data = UserData::Instance();
    data.VideoRewardData().UpdatePlayedTime(TimeProvider::UnixTimeNow());
    reward->Initialize(ItemType::Coin, 0, points);
    if (withBonus) {
        reward->UpdateText(TextProvider::Find("ui_video_reward_title_bonus"));
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySE(ResourcePath::Audio::SE_POSITIVE_CLEAN);
    }
    // Once the points are credited, so that no save holds the wait for the next video without them.
    data.Save(false);
    RemoveFromStack();
}

} // namespace Vantor
