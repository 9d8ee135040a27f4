#pragma once

#include "home/CellScrollAdapter.h"
#include "home/sharkshop/SharkShopCell.h"

namespace Vantor {

/// The shark shop's list, a row for each species.
class SharkShopScrollAdapter final : public CellScrollAdapter<SharkShopCell> {
public:
    using CellScrollAdapter::CellScrollAdapter;
};

} // namespace Vantor
