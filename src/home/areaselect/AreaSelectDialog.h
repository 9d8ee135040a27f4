#pragma once

#include "framework/ui/stack/BaseWindow.h"
#include "home/areaselect/AreaSelectPresenter.h"
#include "home/areaselect/AreaSelectView.h"

namespace Vantor {

/// The area selection's window.
class AreaSelectDialog final : public BaseWindow<AreaSelectPresenter, AreaSelectView> {
public:
    using BaseWindow::BaseWindow;

    /// Once, after the push.
    void Initialize() { Presenter().Initialize(); }
};

} // namespace Vantor
