/*
 * Fills the close-up's labels, passes button presses on as the view's own signals, and makes the
 * buttons usable, unusable or absent. Numbers go through the text table's unit formats, and
 * weights are rounded and, if large, turned into tonnes first. Hiding is a latch: one call sets a
 * flag, and each late update after it puts the alpha back to zero.
 */
#include "home/focus/SharkFocusView.h"

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Providers.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"

#include <cmath>

namespace Vantor {
namespace {

constexpr float KILOGRAMS_PER_TONNE = 1000;

/// Two significant digits for small values and whole units from 100 up, so that a 3 kg pup and a 50 t giant both read
/// as a person would say them.
float Rounded(float value) {
    // The unrounded value picks the step: 3.14 goes to 3.1, 12.3 to 12.5 and 123.4 to 123.
    const float step = value < 10 ? 0.1f : value < 100 ? 0.5f : 1;
    return std::round(value / step) * step;
}

} // namespace

SharkFocusView::SharkFocusView(const WindowView::Wiring& window, const Wiring& wiring)
    : WindowView(window), _sharkName(wiring.sharkName), _weight(wiring.weight), _size(wiring.size),
      _nameButton(wiring.nameButton), _closeButton(wiring.closeButton), _nextButton(wiring.nextButton),
      _canvasGroup(wiring.canvasGroup), _cameraButton(wiring.cameraButton) {}

void SharkFocusView::OnCreate() {
    _nameButton.OnClicked.Set({this, [this] { OnNameClicked.Raise(); }});
    _closeButton.OnClicked.Set({this, [this] { OnClosed.Raise(); }});
    _nextButton.OnClicked.Set({this, [this] { OnNextShark.Raise(); }});
    _cameraButton.OnClicked.Set({this, [this] { OnCameraClicked.Raise(); }});
}

void SharkFocusView::UpdateNextButton(bool visible) {
    _nextButton.Object().SetActive(visible);
}

void SharkFocusView::UpdateSharkName(std::string_view name) {
    _sharkName.SetText(name);
}

// Tonnes are taken from the unrounded kilograms, so that nothing is rounded twice: 12340 kg
// becomes 12.34 and reads as 12.5.
void SharkFocusView::UpdateWeight(float weight) {
    // Rounded first, so that 999.6 kg reads as 1 t rather than as 1000 kg.
    if (Rounded(weight) >= KILOGRAMS_PER_TONNE)
        _weight.SetText(
            Engine::Format(TextProvider::Find("ui_unit_weight_tonnes"), Rounded(weight / KILOGRAMS_PER_TONNE)));
    else
        _weight.SetText(Engine::Format(TextProvider::Find("ui_unit_weight"), Rounded(weight)));
}

void SharkFocusView::UpdateSize(float size) {
    _size.SetText(Engine::Format(TextProvider::Find("ui_unit_size"), size));
}

void SharkFocusView::HideUI() {
    _isHidden = true;
    _canvasGroup.SetAlpha(0);
}

void SharkFocusView::OnLateUpdate() {
    if (_isHidden)
        _canvasGroup.SetAlpha(0);
}

// Covers the name button too, which UpdateBottomUI leaves alone.
void SharkFocusView::UpdateButton(bool enabled) {
    for (SafeButton* button : {&_closeButton, &_nextButton, &_nameButton, &_cameraButton})
        button->SetInteractable(enabled);
}

// Sets the next button's active state just as UpdateNextButton does, so the later of the two calls
// decides whether it shows.
void SharkFocusView::UpdateBottomUI(bool visible) {
    for (SafeButton* button : {&_closeButton, &_nextButton, &_cameraButton})
        button->Object().SetActive(visible);
}

} // namespace Vantor
