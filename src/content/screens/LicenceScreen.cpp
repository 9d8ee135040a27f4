/*
 * Builds the licence dialog, a titled sheet with a fixed paragraph above a scrolling text, and
 * registers it as a template.
 */
#include "content/kit/Sheet.h"
#include "content/screens/SettingsScreens.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "home/settings/LicenseDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

void BuildLicenseDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_license_title"});
    MakeOpaque(sheet);
    sheet.AddParagraph("ui_license_body");
    // The long text goes into the scroll view's content and not straight into the body, so that
    // the paragraph above it stays put while it scrolls.
    Object& content = AddScrollView(sheet.Body(), "textScroll").Content().Object();
    // Aligned to the top left, so that reading starts at the first line.
    const TextWidget text =
        AddText(content, "text",
                {.size = Theme::TEXT_CAPTION, .color = Theme::TEXT_SOFT, .alignment = {0, 1}, .fit = TextFit::Lines});
    root.Add<LicenseDialog>(
        sheet.Dialog(),
        LicenseDialog::Wiring{.text = text.text, .closeButton = sheet.Close(), .inputBlocker = sheet.Blocker()});
}

} // namespace

void RegisterLicenceScreen() {
    Template::Register(ResourcePath::UI::LICENSE_DIALOG, BuildLicenseDialog);
}

} // namespace Vantor
