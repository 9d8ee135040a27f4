#pragma once

#include "home/CellScrollAdapter.h"
#include "home/areaselect/AreaSelectCell.h"

namespace Vantor {

/// The area selection's list, a row for each area.
class AreaSelectScrollAdapter final : public CellScrollAdapter<AreaSelectCell> {
public:
    using CellScrollAdapter::CellScrollAdapter;
};

} // namespace Vantor
