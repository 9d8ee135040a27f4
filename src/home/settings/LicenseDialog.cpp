/*
 * Wires the closing of the dialog and leaves its text empty until the opening animation has ended,
 * when the licence file is loaded and shown.
 */
#include "home/settings/LicenseDialog.h"

#include "engine/core/Resources.h"
#include "engine/io/TextFile.h"
#include "engine/ui/text/Text.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/InputBlocker.h"
#include "framework/ui/input/SafeButton.h"

namespace Vantor {

void LicenseDialog::Initialize() {
    // Keeps any text set in the template from showing while the dialog opens.
    _wiring.text.SetValue("");
    _wiring.closeButton.OnClicked.Set({this, &LicenseDialog::OnReceiveBackKeyEvent});
    _wiring.inputBlocker.OnClicked.Set({this, &LicenseDialog::OnReceiveBackKeyEvent});
}

void LicenseDialog::OnCanvasEventOpenAnimationFinished() {
    DialogBoxBaseWithSound::OnCanvasEventOpenAnimationFinished();
    const auto license = Engine::Resources::Require<Engine::TextFile>(ResourcePath::LICENSE_TEXT);
    _wiring.text.SetValue(license->text);
}

} // namespace Vantor
