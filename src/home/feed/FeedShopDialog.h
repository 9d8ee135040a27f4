#pragma once

#include "framework/ui/stack/BaseWindow.h"
#include "home/feed/FeedShopPresenter.h"
#include "home/feed/FeedShopView.h"

namespace Vantor {

/// The feed shop's window.
class FeedShopDialog final : public BaseWindow<FeedShopPresenter, FeedShopView> {
public:
    using BaseWindow::BaseWindow;

    /// After the free refill, which has closed the shop.
    Engine::Signal<> OnFishAdded;
    /// After a plankton purchase, with the shop still open.
    Engine::Signal<> OnPlanktonAdded;

    /// Once, after the push: `areaIndex` is the area that the shop feeds.
    void Initialize(int areaIndex) {
        Presenter().OnFishAdded.Set({this, [this] { OnFishAdded.Raise(); }});
        Presenter().OnPlanktonAdded.Set({this, [this] { OnPlanktonAdded.Raise(); }});
        Presenter().Initialize(areaIndex);
    }
};

} // namespace Vantor
