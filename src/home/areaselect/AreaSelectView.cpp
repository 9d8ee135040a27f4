/*
 * Turns a click on the close button into a call of OnClosed.
 */
#include "home/areaselect/AreaSelectView.h"

#include "framework/ui/input/SafeButton.h"

namespace Vantor {

void AreaSelectView::OnCreate() {
    _closeButton.OnClicked.Add({this, [this] { OnClosed(); }});
}

} // namespace Vantor
