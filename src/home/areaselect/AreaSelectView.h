#pragma once

#include "home/ClosableWindowView.h"

namespace Vantor {

/// The area selection's view: the close button over the list of areas.
class AreaSelectView final : public ClosableWindowView {
public:
    using ClosableWindowView::ClosableWindowView;
};

} // namespace Vantor
