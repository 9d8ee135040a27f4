/*
 * Builds the dialog that offers three quality levels and registers it as a template. Each level is
 * a button with a check mark on its face. The builder makes the three, then hands their buttons,
 * faces and marks to the dialog component, which it adds last because the wiring refers to them
 * all.
 */
#include "content/kit/Sheet.h"
#include "content/screens/SettingsScreens.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "home/settings/QualitySettingDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

struct Level {
    ButtonWidget button;
    /// Marks the level in force, whose button cannot be pressed. It keeps its colour while the caption greys.
    Object& mark;
};

// The mark is a child of the button's face, held at the middle of its left edge and moved inwards
// by one medium space.
Level AddLevel(const Sheet& sheet, std::string name, std::string_view textKey) {
    const ButtonWidget button = sheet.AddButton(std::move(name), {.textKey = textKey});
    Image& mark = AddPicture(button.face.Object(), "mark", "icons/check",
                             Placement::At({0, 0.5f}, Vec2(Theme::ICON), {Theme::SPACE_M, 0}), Theme::AQUA);
    // The mark is kept as a reference to its object, so its address stays good after the local
    // Level is gone.
    return {button, mark.Object()};
}

void BuildQualitySettingDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_quality_setting_title"});
    MakeOpaque(sheet);
    sheet.AddParagraph("ui_quality_setting_body");
    // The order of these calls is the order in which the buttons are added to the sheet, from high
    // to low.
    const Level high = AddLevel(sheet, "buttonHigh", "ui_quality_setting_high");
    const Level middle = AddLevel(sheet, "buttonMiddle", "ui_quality_setting_middle");
    const Level low = AddLevel(sheet, "buttonLow", "ui_quality_setting_low");
    // The marks go in as low, middle, high, the reverse of the order of creation. They are plain
    // pointers of one type, so the compiler would not notice two of them swapped.
    root.Add<QualitySettingDialog>(sheet.Dialog(),
                                   QualitySettingDialog::Wiring{.closeButton = sheet.Close(),
                                                                .buttonLow = low.button,
                                                                .buttonMiddle = middle.button,
                                                                .buttonHigh = high.button,
                                                                .buttonImageLow = low.button.face,
                                                                .buttonImageMiddle = middle.button.face,
                                                                .buttonImageHigh = high.button.face,
                                                                .blocker = sheet.Blocker(),
                                                                .currentMarks = {&low.mark, &middle.mark, &high.mark}});
}

} // namespace

void RegisterQualityScreen() {
    Template::Register(ResourcePath::UI::QUALITY_SETTING_DIALOG, BuildQualitySettingDialog);
}

} // namespace Vantor
