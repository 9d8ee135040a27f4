#pragma once

#include "framework/ui/stack/BaseWindow.h"
#include "home/focus/SharkFocusPresenter.h"
#include "home/focus/SharkFocusView.h"

namespace Vantor {

/// The shark close-up as a screen of the stack.
class SharkFocusDialog final : public BaseWindow<SharkFocusPresenter, SharkFocusView> {
public:
    SharkFocusDialog() : BaseWindow({.enableBackByTouchOutside = false}) {}

    void Initialize(SharkView& sharkView) { Presenter().Initialize(sharkView); }
};

} // namespace Vantor
