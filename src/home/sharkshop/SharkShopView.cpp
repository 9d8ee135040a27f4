/*
 * Passes each press of the close button on to OnClosed.
 */
#include "home/sharkshop/SharkShopView.h"

#include "framework/ui/input/SafeButton.h"

namespace Vantor {

void SharkShopView::OnCreate() {
    _closeButton.OnClicked.Add({this, [this] { OnClosed(); }});
}

} // namespace Vantor
