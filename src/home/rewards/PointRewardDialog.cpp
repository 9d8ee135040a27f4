/*
 * Offers a point reward that is taken plainly with OK or enlarged by watching a video. Initialize
 * stores the base amount, and both ways end in ApplyPoint followed by Close. The video way waits
 * for the ad callbacks, with a loading overlay up until the ad opens, succeeds or fails.
 */
#include "home/rewards/PointRewardDialog.h"

#include "ads/AdManager.h"
#include "ads/RewardDialog.h"
#include "data/RemoteConfig.h"
#include "data/user/UserData.h"
#include "engine/core/Format.h"
#include "engine/core/Numeric.h"
#include "engine/ui/text/Text.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/dialogs/CanvasHelper.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"
#include "framework/ui/widgets/LoadingOverlay.h"
#include "platform/AnalyticsManager.h"
#include "platform/TimeProvider.h"

namespace Vantor {
namespace {

// Widened to 64 bits before multiplying and then clamped, so that a huge reward stops at
// 2147483647 instead of overflowing.
int WithBonus(int point) {
    return Engine::ClampToInt32(std::int64_t{point} * RemoteConfig::POINT_REWARD_AD_BONUS_RATE());
}

} // namespace

PointRewardDialog::PointRewardDialog(const DialogBoxBaseWithSound::Wiring& dialog, const Wiring& wiring)
    : DialogBoxBaseWithSound(dialog), _count(wiring.count), _title(wiring.title), _adDescription(wiring.adDescription),
      _okButton(wiring.okButton), _adButton(wiring.adButton), _loadingOverlay(wiring.loadingOverlay) {}

void PointRewardDialog::Initialize(int point) {
    _basePoint = point;
    _count.SetValue(Engine::Format(TextProvider::Find("format_point"), point));
    _adDescription.SetText(Engine::Format(TextProvider::Find("ui_title_reward_point"), WithBonus(point)));
    _okButton.OnClicked.Set({this, &PointRewardDialog::OnOkClicked});
    _adButton.OnClicked.Set({this, &PointRewardDialog::OnAdClicked});
    _loadingOverlay.Object().SetActive(false);
}

// Call it after Initialize, which writes the bonus text into the same label. An empty description
// hides the label as well as the button.
void PointRewardDialog::HideAdButton(std::string_view alternativeDescription) {
    if (alternativeDescription.empty())
        _adDescription.Object().SetActive(false);
    else
        _adDescription.SetText(alternativeDescription);
    _adButton.Object().SetActive(false);
}

void PointRewardDialog::OnOkClicked() {
    // Applied before closing, while the dialog is still on the stack that the reward dialog is
    // pushed onto.
    ApplyPoint(false);
    Close();
}

void PointRewardDialog::OnAdClicked() {
    AdManager* ads = AdManager::Instance();
    // The overlay goes up only if the video was accepted; otherwise a message box opens and the
    // dialog stays, so that OK can still be used.
    if (ads && ads->ShowVideo(*this))
        _loadingOverlay.Show();
    else
        CanvasHelper::OpenMessageBoxOkWithKey(CanvasStack(), "video_reward_error_title", "video_reward_error_load", {});
}

void PointRewardDialog::OnAdOpened() {
    _loadingOverlay.Hide();
}

void PointRewardDialog::OnAdSucceeded(bool playCompletely) {
    // A video broken off early gives nothing and leaves the dialog open for another choice.
    if (playCompletely)
        OnVideoCompleted();
    // OnAdOpened may have hidden the overlay already.
    if (_loadingOverlay.Object().IsActive())
        _loadingOverlay.Hide();
}

void PointRewardDialog::OnAdFailed(VideoAd::FailReason reason) {
    _loadingOverlay.Hide();
    CanvasHelper::OpenMessageBoxOkWithKey(
        CanvasStack(), "video_reward_error_title",
        reason == VideoAd::FailReason::Show ? "video_reward_error_play" : "video_reward_error_load", {});
}

void PointRewardDialog::OnVideoCompleted() {
    ApplyPoint(true);
    Close();
}

void PointRewardDialog::ApplyPoint(bool withBonus) {
    // With a base of 50 and a rate of 3, OK gives 50 and the video 150.
    const int count = withBonus ? WithBonus(_basePoint) : _basePoint;
    if (RewardDialog* reward =
            CanvasHelper::PushCanvasTemplate<RewardDialog>(CanvasStack(), ResourcePath::UI::REWARD_DIALOG_POINT))
        reward->Initialize(ItemType::Coin, 0, count);
    UserData& data = UserData::Instance();
    // The time is set before Save, so that the saved data includes it.
    data.PlayData().UpdateReceivePointTime(TimeProvider::UnixTimeNow());
    data.Save(false);
    AnalyticsManager::SendPointReward(withBonus);
}

void PointRewardDialog::Close() {
    // Both buttons go dead before the dialog leaves, so that another press does not apply the
    // reward again.
    _okButton.SetInteractable(false);
    _adButton.SetInteractable(false);
    RemoveFromStack();
}

} // namespace Vantor
