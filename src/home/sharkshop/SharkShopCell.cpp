#include "home/sharkshop/SharkShopCell.h"

#include "data/master/SharkTable.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/core/Providers.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"
#include "home/sharkshop/SharkIconCache.h"

#include <fmt/format.h>

namespace Vantor {

namespace {
const Engine::Color LOCKED_ICON{0.15f, 0.15f, 0.15f, 1};
}

void SharkShopCell::OnCreate() {
    _purchaseButton.OnClicked.Add({this, [this] {
                                       if (_master)
                                           OnPurchaseClicked(_master);
                                   }});
}

void SharkShopCell::OnDisable() {
    _icon.SetSprite(nullptr);
}

void SharkShopCell::Initialize(std::shared_ptr<const SharkTable> master, SharkIconCache& iconCache, bool enabled) {
    _master = std::move(master);
    auto icon = iconCache.Find(_master->PrimaryKey());
    // Without a sprite an image is a plain rectangle, which would stand where the picture belongs.
    _icon.SetColor(!icon ? Engine::Color(0) : enabled ? Engine::Color(1) : LOCKED_ICON);
    _icon.SetSprite(std::move(icon));
    _price.SetText(enabled ? fmt::format("{}", _master->Price()) : "");
    _name.SetText(enabled ? TextProvider::Find(_master->SharkTypeNameKey()) : std::string(LOCKED_NAME));
    if (_locked)
        _locked->SetActive(!enabled);
    if (_forSale)
        _forSale->SetActive(enabled);
}

} // namespace Vantor
