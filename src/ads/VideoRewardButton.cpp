/*
 * Switches the HUD button between a playable look and a countdown, and turns back to playable by
 * itself when the wait ends. UpdateNextPlayableTime sets the look at once and, while a wait
 * remains, keeps one repeating timer going; each tick recomputes the wait from _nextPlayableTime
 * and stops the timer when nothing is left.
 */
#include "ads/VideoRewardButton.h"

#include "data/master/StringMaster.h"
#include "engine/core/Numeric.h"
#include "engine/core/Object.h"
#include "engine/core/Timer.h"
#include "framework/core/DateUtility.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"
#include "platform/Constants.h"
#include "platform/TimeProvider.h"

namespace Vantor {

void VideoRewardButton::OnCreate() {
    _button.OnClicked.Set({this, [this] { OnClicked.Raise(); }});
}

void VideoRewardButton::UpdateNextPlayableTime(std::int64_t playableTime) {
    _nextPlayableTime = playableTime;
    const bool playable = RemainingWait() <= 0;
    SetPlayable(playable);
    // A timer that is already running is kept, since its next tick reads the new time anyway.
    if (playable)
        ClearTimer();
    else if (!_timer.IsRunning())
        _timer = Engine::Timer::Every(0.25, Engine::TimeMode::Unscaled, {this, &VideoRewardButton::UpdateRemainTime});
}

std::int64_t VideoRewardButton::RemainingWait() {
    const UnixTime now = TimeProvider::UnixTimeNow();
    // The result is stored back, so later ticks count down from the adjusted time.
    _nextPlayableTime = DateUtility::EndOfWait(_nextPlayableTime, Constants::GameParams::VideoReward::INTERVAL, now);
    return Engine::SaturatingSubtract(_nextPlayableTime, now);
}

void VideoRewardButton::UpdateRemainTime() {
    const std::int64_t remain = RemainingWait();
    if (remain > 0) {
        _remainTime.SetText(StringMaster::FormatRemainTime(Engine::ClampToInt32(remain)));
        return;
    }
    SetPlayable(true);
    ClearTimer();
}

void VideoRewardButton::SetPlayable(bool playable) {
    _playableRoot.SetActive(playable);
    _remainTimeFrame.SetActive(!playable);
    _button.SetInteractable(playable);
}

} // namespace Vantor
