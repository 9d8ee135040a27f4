#pragma once

#include "framework/ui/widgets/WithSound.h"

#include <string_view>

namespace Engine {
class Image;
class SdfText;
} // namespace Engine

namespace Vantor {

class Label;
class SafeButton;

/// The kinds of reward. Points are the only one.
enum class ItemType { Coin = 1 };

/// Pays out a reward as it opens and shows it. The player closes it with its button or the back key.
class RewardDialog final : public DialogBoxBaseWithSound {
public:
    struct Wiring {
        Engine::Image& itemImage;
        Engine::SdfText& count;
        Label& title;
        SafeButton& closeButton;
    };

    RewardDialog(const DialogBoxBaseWithSound::Wiring& dialog, const Wiring& wiring);

    /// The template of a kind's dialog; empty for a kind that has none.
    static std::string_view GetTemplatePath(ItemType itemType);

    RewardDialog& Initialize(ItemType itemType, int itemId, int itemCount) {
        return Initialize(static_cast<int>(itemType), itemId, itemCount);
    }
    /// Credits the reward now, without saving: the caller saves when it suits it. `itemId` is not read.
    RewardDialog& Initialize(int itemType, int itemId, int itemCount);

    void UpdateText(std::string_view title);

    void OnReceiveBackKeyEvent() override { RemoveFromStack(); }

private:
    void OnCreate() override;

    Engine::Image& _itemImage;
    Engine::SdfText& _count;
    Label& _title;
    SafeButton& _closeButton;
};

} // namespace Vantor
