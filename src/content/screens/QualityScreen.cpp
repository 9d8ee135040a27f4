#include "content/kit/Sheet.h"
#include "content/screens/SettingsScreens.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "home/settings/QualitySettingDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

/// The check before the caption marks the level in force.
ButtonWidget AddLevel(const Sheet& sheet, std::string name, std::string_view textKey) {
    return sheet.AddButton(std::move(name), {.textKey = textKey, .icon = "icons/check"});
}

Object& MarkOf(const ButtonWidget& button) {
    return *button.face.Object().FindByName("icon");
}

void BuildQualitySettingDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_quality_setting_title"});
    MakeOpaque(sheet);
    sheet.AddParagraph("ui_quality_setting_body");
    const ButtonWidget high = AddLevel(sheet, "buttonHigh", "ui_quality_setting_high");
    const ButtonWidget middle = AddLevel(sheet, "buttonMiddle", "ui_quality_setting_middle");
    const ButtonWidget low = AddLevel(sheet, "buttonLow", "ui_quality_setting_low");
    root.Add<QualitySettingDialog>(
        sheet.Dialog(), QualitySettingDialog::Wiring{.closeButton = sheet.Close(),
                                                     .buttonLow = low,
                                                     .buttonMiddle = middle,
                                                     .buttonHigh = high,
                                                     .buttonImageLow = low.face,
                                                     .buttonImageMiddle = middle.face,
                                                     .buttonImageHigh = high.face,
                                                     .blocker = sheet.Blocker(),
                                                     .currentMarks = {&MarkOf(low), &MarkOf(middle), &MarkOf(high)}});
}

} // namespace

void RegisterQualityScreen() {
    Template::Register(ResourcePath::UI::QUALITY_SETTING_DIALOG, BuildQualitySettingDialog);
}

} // namespace Vantor
