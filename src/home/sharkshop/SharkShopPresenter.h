#pragma once

#include "framework/ui/stack/WindowPresenter.h"
#include "home/sharkshop/SharkIconCache.h"
#include "home/sharkshop/SharkShopScrollAdapter.h"

#include <optional>
#include <vector>

namespace Vantor {

class SharkShopView;
class UserSharkData;

/// Sells a shark for the current area. A purchase passes three tests, in this order: the species is for sale, the
/// area has room, and the player has the points.
class SharkShopPresenter final : public WindowPresenter, public SharkShopScrollAdapter::IScrollHandler {
public:
    struct Wiring {
        SharkShopView& view;
        SharkShopScrollAdapter& scrollAdapter;
        /// Holds "shark_icon_{type}" for each species; may be null.
        std::shared_ptr<SharkIconAtlas> atlas;
    };

    explicit SharkShopPresenter(Wiring wiring)
        : _view(wiring.view), _scrollAdapter(wiring.scrollAdapter), _atlas(std::move(wiring.atlas)) {}

    /// Raised with the new shark once it is saved and the shop has left its stack.
    Engine::Callback<const std::shared_ptr<UserSharkData>&> OnSharkAdded;

    void LoadCell();
    void OnUpdateCell(SharkShopCell& cell, int index) override;
    void OnPurchaseShark(const std::shared_ptr<const SharkTable>& master);
    void Close();
    void OnReceiveBackKeyEvent() override { Close(); }

private:
    void OnStart() override;
    void OnDestroy() override;

    SharkShopView& _view;
    SharkShopScrollAdapter& _scrollAdapter;
    std::shared_ptr<SharkIconAtlas> _atlas;
    std::optional<SharkIconCache> _iconCache;
    bool _allSharkUnlocked = false;
    std::vector<std::shared_ptr<const SharkTable>> _cells;
};

} // namespace Vantor
