/*
 * Builds the object trees of three dialogs and registers each builder under a resource path, so a
 * dialog is put together when its template is instantiated, not at registration. A builder lays
 * out a sheet first and then adds the components that run it, handing them the widgets just made
 * through a Wiring struct. The first two dialogs give one component everything; the video dialog
 * divides the work among a view, a presenter wired to that view, and a dialog component.
 */
#include "content/screens/RewardScreens.h"

#include "ads/RewardDialog.h"
#include "content/kit/Sheet.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "home/rewards/PointRewardDialog.h"
#include "home/rewards/VideoRewardDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

// Shared by the two dialogs that show an amount. No text key is given, so the number has to come
// from the dialog component, which gets the label as its wiring's count.
TextWidget AddCount(const Sheet& sheet) {
    return AddText(sheet.Body(), "count",
                   {.size = Theme::TEXT_DISPLAY, .color = Theme::GOLD, .placement = Placement::Band(0.5f, 160)});
}

void BuildRewardDialog(Object& root) {
    // A happy moment ends with a button to say so, rather than a cross.
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_reward_title", .hasCloseButton = false});
    Image& coin = sheet.AddPicture("pictures/coin");
    // The HUD counts the points up behind it, which says that they are the player's.
    const TextWidget count = AddCount(sheet);
    const ButtonWidget close = sheet.AddButton("closeButton", {.textKey = "ui_reward_close", .look = Look::Points});
    // The sheet was made without its own close button, so the one wired here is an ordinary button
    // of the sheet; sheet.Close() is for sheets that keep theirs, as the video dialog's does.
    root.Add<RewardDialog>(sheet.Dialog(), RewardDialog::Wiring{.itemImage = coin,
                                                                .count = count.text,
                                                                .title = sheet.Title().label,
                                                                .closeButton = close});
}

void BuildPointRewardDialog(Object& root) {
    // No close button: the player takes the points one way or the other.
    // Without a picture: the amount in gold is one, and the dialog stays clear of the HUD on a tablet.
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_point_reward_title", .hasCloseButton = false});
    const TextWidget count = AddCount(sheet);
    sheet.AddParagraph("ui_point_reward_body");
    const ButtonWidget ad = sheet.AddButton("adButton", {.icon = "icons/video", .look = Look::Primary});
    const ButtonWidget ok = sheet.AddButton("okButton", {.textKey = "ui_point_reward_ok"});
    LoadingOverlay& overlay = AddOverlay(root);
    // The ad button has an icon but no text key. Its caption's label goes in as adDescription,
    // which leaves the words to the component, while the OK button's text is fixed by its key.
    root.Add<PointRewardDialog>(sheet.Dialog(), PointRewardDialog::Wiring{.count = count.text,
                                                                          .title = sheet.Title().label,
                                                                          .adDescription = ad.caption.label,
                                                                          .okButton = ok,
                                                                          .adButton = ad,
                                                                          .loadingOverlay = overlay});
}

void BuildVideoRewardDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_video_reward_title"});
    sheet.AddPicture("pictures/video_reward");
    sheet.AddParagraph("ui_video_reward_body");
    const ButtonWidget play = sheet.AddButton(
        "playButton", {.textKey = "ui_video_reward_play", .icon = "icons/video", .look = Look::Primary});
    LoadingOverlay& overlay = AddOverlay(root);
    auto& view = root.Add<VideoRewardView>(sheet.WindowWithSound(),
                                           VideoRewardView::Wiring{.playButton = play, .closeButton = sheet.Close()});
    // The presenter's wiring names the view, so the view must be added first. The buttons reach
    // the presenter through the view, but the overlay is wired straight in.
    root.Add<VideoRewardPresenter>(VideoRewardPresenter::Wiring{.view = view, .loadingOverlay = overlay});
    root.Add<VideoRewardDialog>();
}

} // namespace

void RegisterRewardScreens() {
    Template::Register(ResourcePath::UI::REWARD_DIALOG_POINT, BuildRewardDialog);
    Template::Register(ResourcePath::UI::POINT_REWARD_DIALOG, BuildPointRewardDialog);
    Template::Register(ResourcePath::UI::VIDEO_REWARD_DIALOG, BuildVideoRewardDialog);
}

} // namespace Vantor
