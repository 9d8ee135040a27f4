/*
 * Turns clicks on the two offers into signals and runs the plankton countdown. SetFinishTime
 * either opens the buy button or starts a timer, and each tick works out the time left from the
 * clock instead of counting down. The tick that finds no time left stops the timer and opens the
 * button.
 */
#include "home/feed/FeedShopView.h"

#include "data/RemoteConfig.h"
#include "data/master/StringMaster.h"
#include "engine/core/Format.h"
#include "engine/core/Numeric.h"
#include "engine/core/Timer.h"
#include "framework/core/DateUtility.h"
#include "framework/core/Providers.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"
#include "platform/TimeProvider.h"

namespace Vantor {

void FeedShopFishView::Initialize() {
    _feedButton.OnClicked.Add({this, [this] { OnFishAdded.Raise(); }});
}

void FeedShopPlanktonView::Initialize(UnixTime finishTime) {
    _buyButton.OnClicked.Add({this, [this] { OnPlanktonAdded.Raise(); }});
    SetFinishTime(finishTime);
}

void FeedShopPlanktonView::ShowOffer(int price, int hours) {
    _price.SetText(Engine::Format(TextProvider::Find("format_point"), price));
    _description.SetText(Engine::Format(TextProvider::Find("ui_shop_plankton_body"), hours));
}

// The flag is what lasts: without it, the next SetFinishTime or the last tick of the countdown
// would enable the button again.
void FeedShopPlanktonView::Withhold() {
    _isWithheld = true;
    _buyButton.SetInteractable(false);
}

void FeedShopPlanktonView::SetFinishTime(UnixTime finishTime) {
    _finishTime = finishTime;
    const bool isOver = RemainingTime() <= 0;
    _buyButton.SetInteractable(isOver && !_isWithheld);
    // A countdown that is already running is kept, and reads the new finish time at its next tick.
    if (isOver)
        ClearTimer();
    else if (!_timer.IsRunning())
        _timer =
            Engine::Timer::Every(0.25, Engine::TimeMode::Unscaled, {this, &FeedShopPlanktonView::UpdateRemainTime});
}

std::int64_t FeedShopPlanktonView::RemainingTime() {
    const UnixTime now = TimeProvider::UnixTimeNow();
    // The bounded time is stored, so later ticks start from it and not from the time first given.
    _finishTime = DateUtility::EndOfWait(_finishTime, RemoteConfig::PLANKTON_INTERVAL_SEC(), now);
    return Engine::SaturatingSubtract(_finishTime, now);
}

void FeedShopPlanktonView::UpdateRemainTime() {
    const std::int64_t remain = RemainingTime();
    if (remain <= 0) {
        _buyButton.SetInteractable(!_isWithheld);
        ClearTimer();
        return;
    }
    _buttonText.SetText(Engine::Format(TextProvider::Find("ui_shop_plankton_remain"),
                                       StringMaster::FormatRemainTime(Engine::ClampToInt32(remain))));
}

// OnDestroy comes through here as well, so that the timer does not call a view that is gone.
void FeedShopPlanktonView::ClearTimer() {
    _timer.Stop();
    _timer = {};
    _buttonText.SetText(TextProvider::Find("ui_shop_plankton_button"));
}

} // namespace Vantor
