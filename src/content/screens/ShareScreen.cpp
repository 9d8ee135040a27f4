#include "content/screens/ShareScreen.h"

#include "content/kit/Sheet.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "framework/core/ResourcePath.h"
#include "home/share/ShareToSnsDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

/// The most room that the picture takes; it keeps the screen's shape within it. Low enough that the sheet, which
/// stays clear of the Home footer, holds it and the button on a 16:9 screen.
constexpr Vec2 PREVIEW{Theme::PANEL_WIDTH - 2 * Theme::SPACE_L, 760};

void BuildShareDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_share_title"});
    Object& frame = AddRect(sheet.Body(), "preview", Placement::Band(0.5f, PREVIEW.y));
    Object& picture = AddRect(frame, "image", Placement::At(CENTER, PREVIEW));
    auto& image = picture.Add<RawImage>();
    AddRim(picture, Theme::RADIUS_CARD / 2);
    const ButtonWidget share =
        sheet.AddButton("shareButton", {.textKey = "ui_share_button", .icon = "icons/share", .look = Look::Primary});
    root.Add<ShareToSnsDialog>(sheet.Dialog(), ShareToSnsDialog::Wiring{.image = image,
                                                                        .closeButton = sheet.Close(),
                                                                        .shareButton = share,
                                                                        .blocker = sheet.Blocker()});
}

} // namespace

void RegisterShareScreen() {
    Template::Register(ResourcePath::UI::SHARE_TO_SNS_WINDOW, BuildShareDialog);
}

} // namespace Vantor
