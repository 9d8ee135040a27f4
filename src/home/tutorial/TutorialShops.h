#pragma once

#include "framework/ui/stack/BaseWindow.h"
#include "home/feed/FeedShopView.h"
#include "home/sharkshop/SharkIconCache.h"
#include "home/sharkshop/SharkShopScrollAdapter.h"
#include "home/sharkshop/SharkShopView.h"

#include <optional>
#include <vector>

namespace Vantor {

class UserAreaData;
class UserSharkData;

/// The shark shop as a new player first sees it: the first three species, free, after a message that explains it.
/// Neither its close button nor the back key closes it; taking a shark does.
class TutorialSharkShopPresenter final : public WindowPresenter, public SharkShopScrollAdapter::IScrollHandler {
public:
    struct Wiring {
        SharkShopView& view;
        SharkShopScrollAdapter& scrollAdapter;
        /// Holds "shark_icon_{type}" for each species; may be null.
        std::shared_ptr<SharkIconAtlas> atlas;
        /// Shown once the sharks can be taken.
        Engine::Object& tutorialRoot;
    };

    explicit TutorialSharkShopPresenter(Wiring wiring)
        : _view(wiring.view), _scrollAdapter(wiring.scrollAdapter), _atlas(std::move(wiring.atlas)),
          _tutorialRoot(wiring.tutorialRoot) {}

    /// With the new shark, in memory only, once the shop has left its stack.
    Engine::Callback<const std::shared_ptr<UserSharkData>&> OnSharkAdded;

    void LoadCell();
    void OnUpdateCell(SharkShopCell& cell, int index) override;
    void OnPurchaseShark(const std::shared_ptr<const SharkTable>& master);
    void Close();
    void OnReceiveBackKeyEvent() override {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void CreateTutorialDialog(int tutorialFlag, int id);

    SharkShopView& _view;
    SharkShopScrollAdapter& _scrollAdapter;
    std::shared_ptr<SharkIconAtlas> _atlas;
    Engine::Object& _tutorialRoot;
    std::optional<SharkIconCache> _iconCache;
    std::vector<std::shared_ptr<const SharkTable>> _cells;
    /// Until the shop's message has been read.
    bool _disableClickCel = true;
};

class TutorialSharkShopDialog final : public BaseWindow<TutorialSharkShopPresenter, SharkShopView> {
public:
    using BaseWindow::BaseWindow;

    Engine::Callback<const std::shared_ptr<UserSharkData>&> OnSharkAdded;

    /// Once, after the push.
    void Initialize() {
        Presenter().OnSharkAdded = {this, [this](const std::shared_ptr<UserSharkData>& shark) { OnSharkAdded(shark); }};
    }
};

/// The feed shop as a new player first sees it: only its free refill works, and taking it closes the shop.
class TutorialFeedShopPresenter final : public WindowPresenter {
public:
    struct Wiring {
        FeedShopView& view;
    };

    explicit TutorialFeedShopPresenter(const Wiring& wiring) : _view(wiring.view) {}

    /// Once the fish are full, in memory only, and the shop has left its stack.
    Engine::Signal<> OnFishAdded;

    /// Feeds the current area.
    void Initialize();
    void Close();
    void OnReceiveBackKeyEvent() override {}

private:
    void OnAddFishClicked();

    FeedShopView& _view;
    UserAreaData* _areaData = nullptr;
};

class TutorialFeedShopDialog final : public BaseWindow<TutorialFeedShopPresenter, FeedShopView> {
public:
    using BaseWindow::BaseWindow;

    Engine::Signal<> OnFishAdded;

    /// Once, after the push.
    void Initialize() {
        Presenter().OnFishAdded.Set({this, [this] { OnFishAdded.Raise(); }});
        Presenter().Initialize();
    }
};

} // namespace Vantor
