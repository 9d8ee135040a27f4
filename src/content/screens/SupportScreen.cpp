/*
 * Registers a builder for the customer support dialog under its resource path. The builder fills a
 * sheet with a paragraph, a text field and a send button, then hands these to the dialog component
 * on the same root.
 */
#include "content/kit/Sheet.h"
#include "content/screens/SettingsScreens.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "home/settings/CustomerSupportDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

constexpr int MESSAGE_LINES = 6;

void BuildCustomerSupportDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_cs_title"});
    MakeOpaque(sheet);
    sheet.AddParagraph("ui_cs_body");
    TextField& field =
        AddTextField(sheet.Body(), "inputField", {.placeholderKey = "ui_cs_placeholder", .lines = MESSAGE_LINES});
    const ButtonWidget send =
        sheet.AddButton("sendButton", {.textKey = "ui_cs_send", .icon = "icons/mail", .look = Look::Primary});
    // Added to the root rather than to the sheet's body, so it is not laid out among the text and
    // the field.
    LoadingOverlay& loading = AddOverlay(root);
    // Comes last because its wiring takes the widgets made above; the close button and blocker are
    // the sheet's own.
    root.Add<CustomerSupportDialog>(sheet.Dialog(), CustomerSupportDialog::Wiring{.inputField = field,
                                                                                  .sendButton = send,
                                                                                  .closeButton = sheet.Close(),
                                                                                  .blocker = sheet.Blocker(),
                                                                                  .loading = loading});
}

} // namespace

// Passes the builder as a function without calling it here.
void RegisterSupportScreen() {
    Template::Register(ResourcePath::UI::CUSTOMER_SUPPORT_DIALOG, BuildCustomerSupportDialog);
}

} // namespace Vantor
