/*
 * Joins the shop's two offers to the saved data of one area. A click travels from the offer's view
 * through its signal to a handler here, which changes the area, saves, and only then raises the
 * presenter's own signal. Initialize must come first, as both handlers work on the area that it
 * looks up.
 */
#include "home/feed/FeedShopPresenter.h"

#include "data/RemoteConfig.h"
#include "data/user/UserData.h"
#include "engine/core/Format.h"
#include "framework/core/Providers.h"
#include "framework/ui/input/SafeButton.h"
#include "home/feed/FeedShopView.h"
#include "platform/TimeProvider.h"

namespace Vantor {

void FeedShopPresenter::Initialize(int areaIndex) {
    _areaData = UserData::Instance().GetArea(areaIndex);
    _view.FishView().Initialize();
    _view.PlanktonView().Initialize(_areaData->PlankFinishTime());
    _view.PlanktonView().ShowOffer(RemoteConfig::PLANKTON_PRICE(), RemoteConfig::PLANKTON_INTERVAL());
    _view.FishView().OnFishAdded.Add({this, &FeedShopPresenter::OnAddFishClicked});
    _view.PlanktonView().OnPlanktonAdded.Add({this, &FeedShopPresenter::OnAddPlanktonClicked});
    _view.CloseButton().OnClicked.Set({this, &FeedShopPresenter::Close});
}

// The offers are cut off before the shop leaves its stack, so a click during the closing starts
// neither a refill nor a purchase.
void FeedShopPresenter::Close() {
    _view.FishView().OnFishAdded.Clear();
    _view.PlanktonView().OnPlanktonAdded.Clear();
    _view.CloseButton().OnClicked.Clear();
    RemoveFromStack();
}

void FeedShopPresenter::OnAddFishClicked() {
    // Free, and offered every time: the refill has no price, limit or cooldown.
    _areaData->RecoverFishSupply(UserAreaData::MAX_FISH_SUPPLY, TimeProvider::UnixTimeNow());
    UserData::Instance().Save(false);
    Close();
    OnFishAdded.Raise();
}

void FeedShopPresenter::OnAddPlanktonClicked() {
    // The price shown is the price charged, even if the tuning changes before OK.
    const int price = RemoteConfig::PLANKTON_PRICE();
    OpenMessageBoxOkCancel(Engine::Format(TextProvider::Find("ui_confirm_plankton_body"), price),
                           {this, [this, price] { PurchasePlankton(price); }}, {});
}

void FeedShopPresenter::PurchasePlankton(int price) {
    UserData& data = UserData::Instance();
    // The balance is checked after OK, not at the click. Too few points leave the account and the
    // area as they were.
    if (!data.Currency().HasPoint(price)) {
        OpenMessageBoxOkWithKey("ui_error_no_point", {});
        return;
    }
    // One reading of the clock serves both changes. With an interval of 3600 seconds, a purchase
    // at 1000 sets the finish time to 4600.
    const UnixTime now = TimeProvider::UnixTimeNow();
    data.Currency().ConsumePoint(price);
    _areaData->RecoverFishSupply(UserAreaData::MAX_FISH_SUPPLY, now);
    _areaData->SetPlankton(now + RemoteConfig::PLANKTON_INTERVAL_SEC());
    data.Save(false);
    // The shop stays open, so the view needs the new time to disable its button and begin the
    // countdown.
    _view.PlanktonView().SetFinishTime(_areaData->PlankFinishTime());
    OnPlanktonAdded.Raise();
}

} // namespace Vantor
