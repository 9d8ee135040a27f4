#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

#include <memory>

namespace Engine {
class Image;
class Object;
} // namespace Engine

namespace Vantor {

class Label;
class SafeButton;
class SharkIconCache;
class SharkTable;

/// One species in a list of sharks to buy: its icon, name and price. A species that is not yet for sale shows a dark
/// icon, no name and no price, and its button still answers.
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
    };

    static constexpr std::string_view LOCKED_NAME = "??????";

    explicit SharkShopCell(const Wiring& wiring)
        : _icon(wiring.icon), _price(wiring.price), _name(wiring.name), _purchaseButton(wiring.purchaseButton),
          _locked(wiring.locked), _forSale(wiring.forSale) {}

    /// With the species that the cell shows now.
    Engine::Callback<const std::shared_ptr<const SharkTable>&> OnPurchaseClicked;

    const std::shared_ptr<const SharkTable>& Master() const { return _master; }

    void Initialize(std::shared_ptr<const SharkTable> master, SharkIconCache& iconCache, bool enabled);

private:
    void OnCreate() override;
    void OnDisable() override;

    Engine::Image& _icon;
    Label& _price;
    Label& _name;
    SafeButton& _purchaseButton;
    Engine::Object* _locked;
    Engine::Object* _forSale;
    std::shared_ptr<const SharkTable> _master;
};

} // namespace Vantor
