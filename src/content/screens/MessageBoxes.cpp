/*
 * Registers a box with an OK button, a box with OK and Cancel, and the provider that refers to
 * both. One builder makes either box, and a flag decides on the cancel button. The provider's
 * builder loads the boxes by the same two paths under which they are registered.
 */
#include "content/screens/MessageBoxes.h"

#include "content/kit/Sheet.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/dialogs/MessageBox.h"
#include "framework/ui/dialogs/MessageBoxProvider.h"

#include <optional>

namespace Vantor {
namespace {

using namespace Engine;

constexpr char OK_BOX[] = "Prefabs/UI/MessageBoxOk";
constexpr char OK_CANCEL_BOX[] = "Prefabs/UI/MessageBoxOkCancel";

void BuildMessageBox(Object& root, bool hasCancel) {
    const Sheet sheet = AddSheet(root, {.hasCloseButton = false, .soundsInAnimation = true});
    const TextWidget body = sheet.AddParagraph("", "body");
    Object& buttons = sheet.AddRow("buttons");
    // Cancel is added before OK and so comes first in the row. Without it the optional stays
    // empty, and both cancel pointers in the wiring below become null together.
    const auto cancel = hasCancel ? std::optional(AddButton(buttons, "cancelButton", {})) : std::nullopt;
    const ButtonWidget ok = AddButton(buttons, "okButton", {.look = Look::Primary});

    root.Add<MessageBox>(sheet.Dialog(),
                         MessageBox::Wiring{.title = sheet.Title(),
                                            .titleFrame = sheet.Title().text.Object(),
                                            .body = body,
                                            .okButton = ok,
                                            .okButtonText = &ok.caption.label,
                                            .cancelButton = cancel ? &cancel->button : nullptr,
                                            .cancelButtonText = cancel ? &cancel->caption.label : nullptr});
}

// The boxes are loaded when this builder runs, so both paths must be registered before a provider
// is built.
void BuildProvider(Object& root) {
    root.Add<MessageBoxProvider>(MessageBoxProvider::Wiring{
        .messageBoxOkTemplate = Template::Load(OK_BOX), .messageBoxOkCancelTemplate = Template::Load(OK_CANCEL_BOX)});
}

} // namespace

void RegisterMessageBoxes() {
    // A builder takes the root alone, so each lambda fixes the flag for its path.
    Template::Register(OK_BOX, [](Object& root) { BuildMessageBox(root, false); });
    Template::Register(OK_CANCEL_BOX, [](Object& root) { BuildMessageBox(root, true); });
    Template::Register(ResourcePath::UI::MESSAGE_BOX_PROVIDER, BuildProvider);
}

} // namespace Vantor
