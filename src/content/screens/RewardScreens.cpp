#include "content/screens/RewardScreens.h"

#include "ads/RewardDialog.h"
#include "content/kit/Sheet.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"

namespace Vantor {
namespace {

using namespace Engine;

void BuildPointRewardDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_reward_title"});
    Image& coin = sheet.AddPicture("pictures/coin");
    const TextWidget count =
        AddText(sheet.Body(), "count",
                {.size = Theme::TEXT_DISPLAY, .color = Theme::GOLD, .placement = Placement::Band(0.5f, 160)});
    sheet.AddParagraph("ui_reward_body");
    root.Add<RewardDialog>(sheet.Dialog(), RewardDialog::Wiring{.itemImage = coin,
                                                                .count = count.text,
                                                                .title = sheet.Title().label,
                                                                .closeButton = sheet.Close()});
}

} // namespace

void RegisterRewardScreens() {
    Template::Register(ResourcePath::UI::REWARD_DIALOG_POINT, BuildPointRewardDialog);
}

} // namespace Vantor
