/*
 * Passes the close button's clicks on to OnClosed.
 */
#include "home/ClosableWindowView.h"

#include "framework/ui/input/SafeButton.h"

namespace Vantor {

void ClosableWindowView::OnCreate() {
    _closeButton.OnClicked.Add({this, [this] { OnClosed(); }});
}

} // namespace Vantor
