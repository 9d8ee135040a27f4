#pragma once

#include "framework/ui/stack/BaseWindow.h"
#include "home/sharkshop/SharkShopPresenter.h"
#include "home/sharkshop/SharkShopView.h"

namespace Vantor {

/// The shark shop's window.
class SharkShopDialog final : public BaseWindow<SharkShopPresenter, SharkShopView> {
public:
    using BaseWindow::BaseWindow;

    /// With the new shark, after the shop has closed.
    Engine::Callback<const std::shared_ptr<UserSharkData>&> OnSharkAdded;

    /// Once, after the push.
    void Initialize() {
        Presenter().OnSharkAdded = {this, [this](const std::shared_ptr<UserSharkData>& shark) { OnSharkAdded(shark); }};
    }
};

} // namespace Vantor
