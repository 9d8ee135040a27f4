/*
 * Pays a reward and presents it. Initialize credits the points, writes the amount and plays the
 * sound, then returns the dialog so that calls can be chained. The close button runs the same
 * handler as the back key, so both take the dialog off the stack.
 */
#include "ads/RewardDialog.h"

#include "data/user/UserData.h"
#include "engine/core/Format.h"
#include "engine/ui/text/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"

namespace Vantor {

RewardDialog::RewardDialog(const DialogBoxBaseWithSound::Wiring& dialog, const Wiring& wiring)
    : DialogBoxBaseWithSound(dialog), _itemImage(wiring.itemImage), _count(wiring.count), _title(wiring.title),
      _closeButton(wiring.closeButton) {}

std::string_view RewardDialog::GetTemplatePath(ItemType itemType) {
    return itemType == ItemType::Coin ? ResourcePath::UI::REWARD_DIALOG_POINT : std::string_view();
}

void RewardDialog::OnCreate() {
    DialogBoxBaseWithSound::OnCreate();
    _closeButton.OnClicked.Set({this, [this] { OnReceiveBackKeyEvent(); }});
}

RewardDialog& RewardDialog::Initialize(int itemType, int, int itemCount) {
    // A kind other than Coin credits nothing and leaves the count text alone. Each call pays
    // again, so call this once for a reward.
    if (itemType == static_cast<int>(ItemType::Coin)) {
        UserData::Instance().Currency().AddPoint(itemCount);
        _count.SetValue(Engine::Format(TextProvider::Find("format_point"), itemCount));
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySE(ResourcePath::Audio::SE_POINT_GET);
    return *this;
}

void RewardDialog::UpdateText(std::string_view title) {
    _title.SetText(title);
}

} // namespace Vantor
