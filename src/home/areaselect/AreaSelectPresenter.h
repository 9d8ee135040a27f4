#pragma once

#include "framework/ui/stack/WindowPresenter.h"
#include "home/areaselect/AreaSelectScrollAdapter.h"

#include <vector>

namespace Vantor {

class AreaSelectView;

/// Lists every area. The player buys them in order, each after a question, and goes to one that they own, which
/// saves and reloads Home there.
class AreaSelectPresenter final : public WindowPresenter,
                                  public AreaSelectScrollAdapter::IScrollHandler,
                                  public AreaSelectCell::ICellHandler {
public:
    struct Wiring {
        AreaSelectView& view;
        AreaSelectScrollAdapter& scrollAdapter;
        /// Takes every touch while it is active.
        Engine::Object& blocker;
    };

    explicit AreaSelectPresenter(const Wiring& wiring)
        : _view(wiring.view), _scrollAdapter(wiring.scrollAdapter), _blocker(wiring.blocker) {}

    void Initialize();
    /// A second call does nothing, and neither does any once the player is on the way to another area.
    void Close();
    void LoadCell();

    void OnReceiveBackKeyEvent() override { Close(); }
    void OnUpdateCell(AreaSelectCell& cell, int index) override;
    void OnBuyButtonClicked(const AreaSelectCellData& data) override;
    void OnGoButtonClicked(const AreaSelectCellData& data) override;

private:
    void OnPostInitialize();
    /// `price` is the one that the question named.
    void UnlockArea(int areaId, int price);
    void MoveToArea(int areaId);

    AreaSelectView& _view;
    AreaSelectScrollAdapter& _scrollAdapter;
    Engine::Object& _blocker;
    std::vector<AreaSelectCellData> _data;
    bool _isMoving = false;
};

} // namespace Vantor
