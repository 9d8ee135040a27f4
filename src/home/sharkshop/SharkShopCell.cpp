/*
 * Fills one shop cell from a species' row and brings in an icon that arrives late. Initialize sets
 * everything the cell shows and can run again for another species. While the icon is still to
 * come, the cache is asked once a frame, until it gives the icon, which then fades in, or has none
 * to give.
 */
#include "home/sharkshop/SharkShopCell.h"

#include "data/master/SharkTable.h"
#include "data/user/UserData.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/core/Providers.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"
#include "home/sharkshop/SharkIconCache.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vantor {

namespace {
const Engine::Color LOCKED_ICON{0.15f, 0.15f, 0.15f, 1};
/// Seconds for an icon that came late to fade in.
constexpr float ICON_FADE = 0.2f;
} // namespace

void SharkShopCell::OnCreate() {
    // Reads the row at the moment of the press, so a refilled cell offers what it shows now, and
    // an unfilled one does nothing.
    _purchaseButton.OnClicked.Add({this, [this] {
                                       if (_master)
                                           OnPurchaseClicked(_master);
                                   }});
}

void SharkShopCell::OnDisable() {
    _icon.SetSprite(nullptr);
    _awaitedIcon = nullptr;
}

void SharkShopCell::OnUpdate() {
    if (_awaitedIcon && _master) {
        if (auto icon = _awaitedIcon->Find(_master->PrimaryKey())) {
            _awaitedIcon = nullptr;
            _iconShown = 0;
            ShowIcon(std::move(icon));
        } else if (!_awaitedIcon->IsPending(_master->PrimaryKey())) {
            // Neither there nor coming: the asking stops, and the image stays clear.
            _awaitedIcon = nullptr;
        }
    }
    if (_iconShown < 1) {
        // A frame of 0.05 seconds adds 0.25, so four such frames complete the fade; unscaled time
        // keeps it going through a pause.
        _iconShown = std::min(1.0f, _iconShown + Engine::Time::Delta(Engine::TimeMode::Unscaled) / ICON_FADE);
        _icon.SetColor(_iconColor * Engine::Color(1, 1, 1, _iconShown));
    }
}

void SharkShopCell::ShowIcon(std::shared_ptr<const Engine::Sprite> icon) {
    // Without a sprite an image is a plain rectangle, which would stand where the picture belongs.
    _icon.SetColor(icon ? _iconColor * Engine::Color(1, 1, 1, _iconShown) : Engine::Color(0));
    _icon.SetSprite(std::move(icon));
}

void SharkShopCell::Initialize(std::shared_ptr<const SharkTable> master, SharkIconCache& iconCache, bool enabled) {
    _master = std::move(master);
    _iconColor = enabled ? Engine::Color(1) : LOCKED_ICON;
    // An icon already in the cache shows in full at once; only a late one starts from 0.
    _iconShown = 1;
    auto icon = iconCache.Find(_master->PrimaryKey());
    // The address is kept across frames, so the cache must outlive the wait.
    _awaitedIcon = !icon && iconCache.IsPending(_master->PrimaryKey()) ? &iconCache : nullptr;
    ShowIcon(std::move(icon));
    _price.SetText(enabled ? fmt::format("{}", _master->Price()) : "");
    // Points cannot change while a shop is open: buying closes it.
    const UserCurrencyData& currency = UserData::Instance().Currency();
    // A locked species counts as affordable, because it shows no price to be out of reach.
    const bool affordable = !enabled || currency.HasPoint(_master->Price());
    if (_outOfReach)
        _outOfReach->SetActive(!affordable);
    _name.SetText(enabled ? TextProvider::Find(_master->SharkTypeNameKey()) : std::string(LOCKED_NAME));
    if (_locked)
        _locked->SetActive(!enabled);
    if (_forSale)
        _forSale->SetActive(enabled);
}

} // namespace Vantor
