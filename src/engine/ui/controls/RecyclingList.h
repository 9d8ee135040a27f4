#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "engine/ui/controls/ScrollView.h"

#include <memory>
#include <vector>

namespace Engine {

/// One row's objects. A list's own kind of holder keeps the components that it finds in them.
class ItemViewsHolder {
public:
    virtual ~ItemViewsHolder() = default;

    /// Makes the row from the template under `parent`, and collects its views.
    void Init(const Template& itemTemplate, Object& parent, int itemIndex);

    Object& Root() const { return *_root; }
    int ItemIndex() const { return _itemIndex; }

protected:
    virtual void CollectViews() {}

private:
    friend class RecyclingList;
    static constexpr int NO_ITEM = -1;

    Object* _root = nullptr;
    int _itemIndex = NO_ITEM;
};

/// Base of a scrolling list of equally high rows, which has objects only for the rows in view and refills them as
/// they scroll out of it.
class RecyclingList : public Component {
public:
    struct Parameters {
        ScrollView& scrollView;
        /// Its root has a `RectTransform`.
        Template itemTemplate;
        float itemHeight = 0;
        float spacing = 0;
    };

    /// Raised once, when the list starts.
    Signal<> Initialized;
    bool IsInitialized() const { return _isInitialized; }

    /// Stops at the top, and fills every row in view anew before the frame is drawn.
    void ResetItems(int count);

    /// 0 at the top and 1 at the bottom.
    float NormalizedPosition() const { return _parameters.scrollView.NormalizedPosition(); }
    void SetNormalizedPosition(float position) { _parameters.scrollView.SetNormalizedPosition(position); }

protected:
    explicit RecyclingList(Parameters parameters) : _parameters(std::move(parameters)) {}

    const Template& ItemTemplate() const { return _parameters.itemTemplate; }
    Engine::Object& Content() const { return _parameters.scrollView.Content().Object(); }

    /// A holder on which `Init` has been called.
    virtual std::unique_ptr<ItemViewsHolder> CreateViewsHolder(int itemIndex) = 0;
    /// Shows the item `holder.ItemIndex()` in a row that may have shown another.
    virtual void UpdateViewsHolder(ItemViewsHolder& holder) = 0;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    float Pitch() const { return _parameters.itemHeight + _parameters.spacing; }
    void ShowItem(int itemIndex);

    Parameters _parameters;
    std::vector<std::unique_ptr<ItemViewsHolder>> _holders;
    int _itemCount = 0;
    bool _isInitialized = false;
};

} // namespace Engine
