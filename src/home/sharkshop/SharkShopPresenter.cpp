/*
 * Lists every species in key order and carries out a purchase. OnStart prepares what the cells
 * need, then the scroll adapter asks for each cell by its index in the sorted rows. A press in a
 * cell comes back with its row, and either a message names the first test that failed, or the
 * shark is paid for, added and saved before the shop closes.
 */
#include "home/sharkshop/SharkShopPresenter.h"

#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "framework/core/Providers.h"
#include "home/sharkshop/SharkShopView.h"
#include "platform/TimeProvider.h"

#include <algorithm>

namespace Vantor {

void SharkShopPresenter::OnStart() {
    // Made before the adapter gets its delegate, because OnUpdateCell uses the cache without
    // asking whether it exists.
    _iconCache.emplace(_atlas);
    // Fixed while the shop is open: no area can be bought meanwhile.
    _allSharkUnlocked = UserData::Instance().AreaCount() > 1;
    _scrollAdapter.SetDelegate(this);
    if (_scrollAdapter.IsInitialized())
        LoadCell();
    else
        _scrollAdapter.Initialized.Add({this, &SharkShopPresenter::LoadCell});
    _view.OnClosed = {this, &SharkShopPresenter::OnReceiveBackKeyEvent};
}

void SharkShopPresenter::OnDestroy() {
    // Empty if OnStart never ran. Only the sprites go, so a cell still waiting for an icon keeps a
    // valid pointer.
    if (_iconCache)
        _iconCache->Dispose();
}

void SharkShopPresenter::LoadCell() {
    _cells = MasterData::SharkMaster().All();
    std::ranges::sort(_cells, {}, &SharkTable::PrimaryKey);
    _scrollAdapter.ResetItems(static_cast<int>(_cells.size()));
}

void SharkShopPresenter::OnUpdateCell(SharkShopCell& cell, int index) {
    const auto& row = _cells.at(static_cast<std::size_t>(index));
    const bool enabled = row->SharkType() != SharkType::Megalodon || _allSharkUnlocked;
    cell.Initialize(row, *_iconCache, enabled);
    // Assigned rather than added, so a cell filled many times still reports a press once.
    cell.OnPurchaseClicked = {this, &SharkShopPresenter::OnPurchaseShark};
}

void SharkShopPresenter::OnPurchaseShark(const std::shared_ptr<const SharkTable>& master) {
    UserData& data = UserData::Instance();
    UserAreaData& area = *data.GetCurrentArea();
    const auto areaRow = MasterData::AreaMaster().Find(data.CurrentAreaIndex());
    // Gives the text key of the first failed test, or an empty view when all pass. With room for
    // 5, a fifth shark is accepted and a sixth refused.
    const auto refusal = [&]() -> std::string_view {
        if (master->SharkType() == SharkType::Megalodon && !_allSharkUnlocked)
            return "ui_shark_shop_locked";
        // An area without a row in the table has no room at all.
        if (!areaRow || std::ssize(area.Sharks()) >= areaRow->MaxUnit())
            return "ui_already_max_units";
        if (!data.Currency().HasPoint(master->Price()))
            return "ui_point_shortage_body";
        return {};
    }();
    if (!refusal.empty()) {
        OpenMessageBoxOkWithKey(refusal, {});
        return;
    }

    // The charge and the shark both precede the single save, so it covers the two together.
    data.Currency().ConsumePoint(master->Price());
    // Named after its species in the player's language, and born now.
    auto shark = area.AddShark(*master, TimeProvider::UnixTimeNow(), TextProvider::Find(master->SharkTypeNameKey()));
    data.Save(false);
    Close();
    OnSharkAdded(shark);
}

void SharkShopPresenter::Close() {
    // Detached first, so another press of the close button cannot ask for a second removal.
    _view.OnClosed = {};
    RemoveFromStack();
}

} // namespace Vantor
