/*
 * Lays out the dialog that lists the languages and the box that confirms a choice, and registers
 * both builders as templates. Each builder makes its sheet first, fills the body, and adds the
 * dialog component to the root last, since the component's wiring refers to widgets that must
 * exist by then. The builders share no state.
 */
#include "content/kit/Sheet.h"
#include "content/screens/SettingsScreens.h"
#include "engine/core/Template.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/dialogs/MessageBox.h"
#include "home/settings/LanguageSelectDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

void BuildLanguageSelectDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_language_select_title", .soundsInAnimation = true});
    MakeOpaque(sheet);
    std::vector<LanguageSelectButton*> buttons;
    // One for each language that the game has texts for, which is all that it offers.
    for (std::size_t index = 0; index < LanguageProvider::SupportedLanguages().size(); ++index) {
        // The index only counts: every button gets the same name and icon and no language of its
        // own. With three supported languages the list holds three such buttons, told apart by
        // their place in it.
        const ButtonWidget button = sheet.AddButton("languageButton", {.icon = "icons/language"});
        buttons.push_back(&button.button.Object().Add<LanguageSelectButton>(
            LanguageSelectButton::Wiring{.button = button, .buttonText = button.caption}));
    }
    root.Add<LanguageSelectDialog>(
        sheet.Dialog(),
        LanguageSelectDialog::Wiring{.closeButton = sheet.Close(), .buttons = buttons, .blocker = sheet.Blocker()});
}

/// A question asked in the language that it is about.
void BuildConfirmDialog(Object& root) {
    // Without a close button in the corner, the box offers just the two buttons of its row as
    // controls.
    const Sheet sheet = AddSheet(root, {.hasCloseButton = false, .soundsInAnimation = true});
    MakeOpaque(sheet);
    AddPicture(sheet.Body(), "picture", "icons/language", Placement::Band(0.5f, Theme::TOUCH_TARGET), Theme::AQUA);
    const TextWidget body = sheet.AddParagraph("", "body");
    Object& buttons = sheet.AddRow("buttons");
    const ButtonWidget cancel = AddButton(buttons, "cancelButton", {});
    const ButtonWidget ok = AddButton(buttons, "okButton", {.look = Look::Primary});
    // Both cancel pointers are set here. The title's own text object serves as its frame, so no
    // separate object stands around the title.
    root.Add<MessageBox>(sheet.Dialog(), MessageBox::Wiring{.title = sheet.Title(),
                                                            .titleFrame = sheet.Title().text.Object(),
                                                            .body = body,
                                                            .okButton = ok,
                                                            .okButtonText = &ok.caption.label,
                                                            .cancelButton = &cancel.button,
                                                            .cancelButtonText = &cancel.caption.label});
}

} // namespace

void RegisterLanguageScreens() {
    Template::Register(ResourcePath::UI::LANGUAGE_SELECT_DIALOG, BuildLanguageSelectDialog);
    Template::Register(ResourcePath::UI::LANGUAGE_SELECT_CONFIRM_DIALOG, BuildConfirmDialog);
}

} // namespace Vantor
