#include "ads/VideoRewardButton.h"
#include "data/user/UserData.h"
#include "framework/core/ResourcePath.h"
#include "home/HomePresenter.h"
#include "home/hud/HomeScreenInput.h"
#include "home/hud/HomeView.h"
#include "home/rewards/VideoRewardDialog.h"

// The HUD's buttons and what each opens. A screen's handler comes here with its line in `RegisterViewEvent`.
namespace Vantor {

void HomePresenter::RegisterViewEvent() {
    _view.VideoRewardButton().OnClicked.Set({this, &HomePresenter::OpenVideoReward});
}

void HomePresenter::OpenVideoReward() {
    if (CanvasStack()->HasCanvas())
        return;
    auto* window = PushCanvasTemplate<VideoRewardDialog>(ResourcePath::UI::VIDEO_REWARD_DIALOG);
    if (!window)
        return;
    window->Event().OnAfterCloseAnimation.Add({this, [this] {
                                                   _view.VideoRewardButton().UpdateNextPlayableTime(
                                                       UserData::Instance().VideoRewardData().NextPlayableTime());
                                               }});
    window->Initialize();
}

} // namespace Vantor
