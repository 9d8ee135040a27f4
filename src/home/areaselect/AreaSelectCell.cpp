/*
 * Takes a snapshot of one area from its master row and the player's save, and paints it into a row
 * of the list. The row shows only that copy, so a change in the save appears when the snapshots
 * are built again. Presses go to the handler together with the copy.
 */
#include "home/areaselect/AreaSelectCell.h"

#include "data/master/AreaMaster.h"
#include "data/user/UserData.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "framework/core/Providers.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"
#include "framework/ui/widgets/ProgressBar.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vantor {

AreaSelectCellData AreaSelectCellData::Create(std::shared_ptr<const AreaTable> areaMaster, UnixTime unixTime) {
    UserData& data = UserData::Instance();
    // Read first, because `areaMaster` is moved from below.
    const int id = areaMaster->Id();
    // Areas are bought in order, so the owned ones are those below the count, and each id is its index.
    const UserAreaData* area = id < data.AreaCount() ? data.GetArea(id) : nullptr;
    // With two areas owned, ids 0 and 1 have a record to compute the supply from, while id 2 gets
    // a null `area` and a supply of 0.
    return {std::move(areaMaster),  data.GetAreaUnitCount(id),     data.IsAreaUnlocked(id),
            data.CanAreaUnlock(id), id == data.CurrentAreaIndex(), area ? area->CalcCurrentFishSupply(unixTime) : 0};
}

// Subscribed once per cell and not in `Initialize`, which can run again for another area and would
// add a second handler. Presses before the first `Initialize` are ignored.
void AreaSelectCell::OnCreate() {
    _buyButton.OnClicked.Add({this, [this] {
                                  if (_data && _handler)
                                      _handler->OnBuyButtonClicked(*_data);
                              }});
    _goButton.OnClicked.Add({this, [this] {
                                 if (_data && _handler)
                                     _handler->OnGoButtonClicked(*_data);
                             }});
}

void AreaSelectCell::Initialize(const AreaSelectCellData& data, ICellHandler& handler) {
    _data = data;
    _handler = &handler;
    const AreaTable& master = data.Master();
    // Numbered from 1 on the screen.
    _title.SetText(Engine::Format(TextProvider::Find("ui_area_name"), master.Id() + 1));
    // An area without a text of its own gets an empty label, so a reused cell does not keep the
    // previous area's place.
    if (_place) {
        const std::string placeKey = fmt::format("ui_area_place_{}", master.Id());
        _place->SetText(TextProvider::Exists(placeKey) ? TextProvider::Find(placeKey) : "");
    }
    _unitCount.SetText(fmt::format("{}/{}", data.CurrentUnitCount(), master.MaxUnit()));
    _currentArea.SetActive(data.IsCurrentArea());
    _locked.SetActive(!data.CanUnlock());
    // Percent to fraction: 45 fills 0.45 of the bar, and anything above 100 fills it whole.
    _feedSupply.UpdateFillAmount(std::clamp(static_cast<float>(data.FeedSupply()) * 0.01f, 0.0f, 1.0f));

    const bool owned = data.IsUnlocked();
    _buyRoot.SetActive(!owned);
    _price.SetText(owned ? "" : fmt::format("{}", master.Price()));
    _goRoot.SetActive(owned);
}

} // namespace Vantor
