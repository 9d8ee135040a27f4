#pragma once

#include "engine/ui/controls/RecyclingList.h"
#include "framework/ui/ExecutionOrder.h"

namespace Vantor {

/// A window's scrolling list whose rows each carry a `TCell`, which the window's presenter fills.
template <class TCell>
class CellScrollAdapter : public Engine::RecyclingList {
public:
    /// Ahead of the presenter that fills the rows.
    static constexpr int EXECUTION_ORDER = ExecutionOrder::SCENE_PRESENTER;

    class IScrollHandler {
    public:
        /// For every row that the list shows or recycles.
        virtual void OnUpdateCell(TCell& cell, int index) = 0;

    protected:
        ~IScrollHandler() = default;
    };

    class CellHolder final : public Engine::ItemViewsHolder {
    public:
        TCell& Cell() const { return *_cell; }

    private:
        void CollectViews() override { _cell = &Root().template Get<TCell>(); }

        TCell* _cell = nullptr;
    };

    explicit CellScrollAdapter(Parameters parameters) : RecyclingList(std::move(parameters)) {}

    IScrollHandler* Delegate() const { return _delegate; }
    void SetDelegate(IScrollHandler* handler) { _delegate = handler; }

private:
    std::unique_ptr<Engine::ItemViewsHolder> CreateViewsHolder(int itemIndex) override {
        auto holder = std::make_unique<CellHolder>();
        holder->Init(ItemTemplate(), Content(), itemIndex);
        holder->Root().SetActive(true);
        return holder;
    }

    void UpdateViewsHolder(Engine::ItemViewsHolder& holder) override {
        if (_delegate)
            _delegate->OnUpdateCell(static_cast<CellHolder&>(holder).Cell(), holder.ItemIndex());
    }

    IScrollHandler* _delegate = nullptr;
};

} // namespace Vantor
