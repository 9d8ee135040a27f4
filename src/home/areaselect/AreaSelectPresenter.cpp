/*
 * Runs the area list: it builds the rows from master data and the save, and carries out buying an
 * area and moving to one. Both actions go from a cell's press through checks and a confirmation to
 * a method that checks again before it changes and saves anything. A purchase rebuilds the list in
 * place, while a move reloads the scene.
 */
#include "home/areaselect/AreaSelectPresenter.h"

#include "ads/AdManager.h"
#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/core/Format.h"
#include "framework/core/Providers.h"
#include "framework/ui/scene/SceneTransition.h"
#include "home/areaselect/AreaSelectView.h"
#include "platform/TimeProvider.h"

#include <algorithm>

namespace Vantor {

// The list can be filled only when the scroll adapter is ready, so the rest runs at once or waits
// for its signal.
void AreaSelectPresenter::Initialize() {
    _blocker.SetActive(false);
    if (_scrollAdapter.IsInitialized())
        OnPostInitialize();
    else
        _scrollAdapter.Initialized.Add({this, &AreaSelectPresenter::OnPostInitialize});
}

void AreaSelectPresenter::OnPostInitialize() {
    _view.OnClosed = {this, &AreaSelectPresenter::Close};
    _scrollAdapter.SetDelegate(this);
    LoadCell();
}

// The callback doubles as the open flag: it is emptied on the first close, so a second call
// returns before removing the window again. A move under way also refuses the close.
void AreaSelectPresenter::Close() {
    if (!_view.OnClosed || _isMoving)
        return;
    _view.OnClosed = {};
    RemoveFromStack();
}

void AreaSelectPresenter::LoadCell() {
    const UnixTime now = TimeProvider::UnixTimeNow();
    auto rows = MasterData::AreaMaster().All();
    // Cells find their data by index, so this sort puts the rows in the order in which areas are
    // bought.
    std::ranges::sort(rows, {}, &AreaTable::Id);
    _data.clear();
    for (auto& row : rows)
        _data.push_back(AreaSelectCellData::Create(std::move(row), now));
    // Comes after `_data` is complete, since `OnUpdateCell` looks rows up in it and `at` throws
    // for an index outside it.
    _scrollAdapter.ResetItems(static_cast<int>(_data.size()));
}

void AreaSelectPresenter::OnUpdateCell(AreaSelectCell& cell, int index) {
    cell.Initialize(_data.at(static_cast<std::size_t>(index)), *this);
}

void AreaSelectPresenter::OnBuyButtonClicked(const AreaSelectCellData& data) {
    UserData& user = UserData::Instance();
    const int id = data.Master().Id();
    if (user.IsAreaUnlocked(id))
        return;
    if (!user.CanAreaUnlock(id)) {
        OpenMessageBoxOkWithKey("ui_area_unlock_condition_error", {});
        return;
    }
    const int price = data.Master().Price();
    if (!user.Currency().HasPoint(price)) {
        OpenMessageBoxOkWithKey("ui_point_shortage_body", {});
        return;
    }
    // The callback keeps copies of the id and price, not `data`, which may be gone if the list is
    // rebuilt before the answer.
    OpenMessageBoxOkCancel(Engine::Format(TextProvider::Find("ui_area_confirm_unlock"), price),
                           {this, [this, id, price] { UnlockArea(id, price); }}, {});
}

void AreaSelectPresenter::UnlockArea(int areaId, int price) {
    // Asked again: the area or the points may have been spent while the question was open.
    UserData& user = UserData::Instance();
    if (user.IsAreaUnlocked(areaId) || !user.CanAreaUnlock(areaId))
        return;
    if (!user.Currency().HasPoint(price)) {
        OpenMessageBoxOkWithKey("ui_point_shortage_body", {});
        return;
    }
    user.Currency().ConsumePoint(price);
    // `AddArea` takes no id. The check above, that this area is not owned but the one before it
    // is, makes the area added the one that was asked for.
    user.AddArea();
    user.Save(false);
    // Read before the rebuild and put back after it, so the player stays at the row just bought.
    const float position = _scrollAdapter.NormalizedPosition();
    LoadCell();
    _scrollAdapter.SetNormalizedPosition(position);
}

void AreaSelectPresenter::OnGoButtonClicked(const AreaSelectCellData& data) {
    const int id = data.Master().Id();
    if (!UserData::Instance().IsAreaUnlocked(id))
        return;
    OpenMessageBoxOkCancel(Engine::Format(TextProvider::Find("ui_area_move_confirm"), id + 1),
                           {this, [this, id] { MoveToArea(id); }}, {});
}

void AreaSelectPresenter::MoveToArea(int areaId) {
    UserData& user = UserData::Instance();
    if (_isMoving || !user.IsAreaUnlocked(areaId))
        return;
    // Set before anything else, so a second confirmation or a close does nothing from here on. It
    // is not reset here, as the scene is about to be replaced.
    _isMoving = true;
    // Changed and saved before the transition, so the reloaded scene starts in the new area.
    user.ChangeCurrentArea(areaId);
    user.Save(false);
    // The window stays, under the blocker, until the new scene replaces it.
    _blocker.SetActive(true);
    SceneTransition::Instance()->TransitionScene("Home", {});
    if (AdManager* ads = AdManager::Instance())
        ads->ShowInterstitialIfNeeded(100);
}

} // namespace Vantor
