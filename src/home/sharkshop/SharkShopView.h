#pragma once

#include "home/ClosableWindowView.h"

namespace Vantor {

/// The shark shop's view: the close button over the list of species.
class SharkShopView final : public ClosableWindowView {
public:
    using ClosableWindowView::ClosableWindowView;
};

} // namespace Vantor
