/*
 * Spreads a small pool of row holders over a long list. Each late update frees the holders whose
 * items left the view, gives items that entered it a spare holder or a new one, and hides the
 * holders left over. `_itemIndex` alone says what a holder shows, with `NO_ITEM` for a spare one.
 */
#include "engine/ui/controls/RecyclingList.h"

#include "engine/core/Numeric.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Engine {

void ItemViewsHolder::Init(const Template& itemTemplate, Object& parent, int itemIndex) {
    _root = &itemTemplate.Instantiate(parent);
    _itemIndex = itemIndex;
    CollectViews();
}

void RecyclingList::ResetItems(int count) {
    _itemCount = count;
    for (const auto& holder : _holders)
        holder->_itemIndex = ItemViewsHolder::NO_ITEM;
    // No spacing follows the last row: 3 rows of 100 with a spacing of 10 take 320. With no rows
    // the sum would be negative, hence the floor.
    const float height = std::max(0.0f, static_cast<float>(count) * Pitch() - _parameters.spacing);
    _parameters.scrollView.Content().Placement() = Placement::Band(1, height);
    _parameters.scrollView.SetOffset(0);
}

void RecyclingList::OnStart() {
    _isInitialized = true;
    Initialized.Raise();
}

void RecyclingList::OnLateUpdate() {
    const ScrollView& view = _parameters.scrollView;
    if (view.ViewHeight() == 0) // Its first frame: how many rows it needs depends on a layout that is still to come.
        Canvas::LayOutAround(Object());

    // With a pitch of 110, an offset of 240 and a view of 300, these are 2 and 5, so rows 2 to 4
    // show. An overshoot above the top makes the offset negative, hence the floor.
    const int first = std::max(0, Truncate(view.Offset() / Pitch()));
    const int end = std::min(_itemCount, Truncate((view.Offset() + view.ViewHeight()) / Pitch() + 1));
    // Freed before the next loop, so that rows scrolling in can take these holders.
    for (const auto& holder : _holders)
        if (holder->_itemIndex < first || holder->_itemIndex >= end)
            holder->_itemIndex = ItemViewsHolder::NO_ITEM;

    for (int itemIndex = first; itemIndex < end; ++itemIndex)
        if (std::ranges::find(_holders, itemIndex, &ItemViewsHolder::_itemIndex) == _holders.end())
            ShowItem(itemIndex);
    for (const auto& holder : _holders)
        holder->Root().SetActive(holder->_itemIndex != ItemViewsHolder::NO_ITEM);
}

void RecyclingList::ShowItem(int itemIndex) {
    const auto spare = std::ranges::find(_holders, ItemViewsHolder::NO_ITEM, &ItemViewsHolder::_itemIndex);
    ItemViewsHolder& holder = spare != _holders.end() ? **spare : *_holders.emplace_back(CreateViewsHolder(itemIndex));
    holder._itemIndex = itemIndex;

    Placement& placement = holder.Root().Get<RectTransform>().Placement();
    placement = Placement::Band(1, _parameters.itemHeight);
    placement.floats = true;
    placement.offsetMin.y -= static_cast<float>(itemIndex) * Pitch();
    placement.offsetMax.y -= static_cast<float>(itemIndex) * Pitch();
    holder.Root().SetActive(true);
    UpdateViewsHolder(holder);
}

} // namespace Engine
