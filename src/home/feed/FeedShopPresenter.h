#pragma once

#include "framework/ui/stack/WindowPresenter.h"

namespace Vantor {

class FeedShopView;
class UserAreaData;

/// Keeps an area's fish up: a free refill, which closes the shop, and plankton for points, which does not.
class FeedShopPresenter final : public WindowPresenter {
public:
    struct Wiring {
        FeedShopView& view;
    };

    explicit FeedShopPresenter(const Wiring& wiring) : _view(wiring.view) {}

    /// Raised once the refill is saved and the shop has left its stack.
    Engine::Signal<> OnFishAdded;
    /// Raised once the purchase is saved; the shop stays open.
    Engine::Signal<> OnPlanktonAdded;

    /// The area must be one that the player owns.
    void Initialize(int areaIndex);
    void Close();
    void OnReceiveBackKeyEvent() override { Close(); }

private:
    void OnAddFishClicked();
    void OnAddPlanktonClicked();
    void PurchasePlankton(int price);

    FeedShopView& _view;
    UserAreaData* _areaData = nullptr;
};

} // namespace Vantor
