#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace Engine {
class Image;
class Object;
struct Sprite;
} // namespace Engine

namespace Vantor {

class Label;
class SafeButton;
class SharkIconCache;
class SharkTable;

/// One species in a list of sharks to buy: its icon, name and price. A species that is not yet for sale shows a dark
/// icon, no name and no price, and its button still answers. A price beyond the player's points looks out of reach,
/// and its button still answers too. An icon that is still to come fades in once it is there.
class SharkShopCell final : public Engine::Component {
public:
    struct Wiring {
        Engine::Image& icon;
        Label& price;
        Label& name;
        SafeButton& purchaseButton;
        /// Optional: shown in place of the price while the species is not for sale.
        Engine::Object* locked = nullptr;
        /// Optional: shown with the price.
        Engine::Object* forSale = nullptr;
        /// Optional: shown over the purchase button while the price is beyond the player's points.
        Engine::Object* outOfReach = nullptr;
    };

    static constexpr std::string_view LOCKED_NAME = "??????";

    explicit SharkShopCell(const Wiring& wiring)
        : _icon(wiring.icon), _price(wiring.price), _name(wiring.name), _purchaseButton(wiring.purchaseButton),
          _locked(wiring.locked), _forSale(wiring.forSale), _outOfReach(wiring.outOfReach) {}

    /// With the species that the cell shows now.
    Engine::Callback<const std::shared_ptr<const SharkTable>&> OnPurchaseClicked;

    const std::shared_ptr<const SharkTable>& Master() const { return _master; }

    void Initialize(std::shared_ptr<const SharkTable> master, SharkIconCache& iconCache, bool enabled);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ShowIcon(std::shared_ptr<const Engine::Sprite> icon);

    Engine::Image& _icon;
    Label& _price;
    Label& _name;
    SafeButton& _purchaseButton;
    Engine::Object* _locked;
    Engine::Object* _forSale;
    Engine::Object* _outOfReach;
    std::shared_ptr<const SharkTable> _master;
    /// The presenter's, in the same window; set while the icon is still to come.
    SharkIconCache* _awaitedIcon = nullptr;
    Engine::Color _iconColor{1};
    /// 0 to 1 while the icon fades in.
    float _iconShown = 1;
};

} // namespace Vantor
