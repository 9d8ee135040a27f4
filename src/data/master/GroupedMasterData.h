#pragma once

#include "data/master/IMasterData.h"
#include "engine/core/Dictionary.h"

#include <concepts>
#include <ranges>
#include <vector>

namespace Vantor {

template <class Row, class Key>
concept IMasterDataGroupKey = std::default_initializable<Row> && requires(const Row& row) {
    { row.GroupKey() } -> std::convertible_to<Key>;
};

/// A table of groups of rows, in the order they were read. What it hands out refers into the table.
template <class Key, IMasterDataGroupKey<Key> Row>
class GroupedMasterData : public IMasterData {
public:
    using Group = std::vector<Row>;

    GroupedMasterData() = default;
    explicit GroupedMasterData(Engine::Dictionary<Key, Group> groupedTable) : _groupedTable(std::move(groupedTable)) {}

    auto All() const { return _groupedTable | std::views::values | std::views::join; }
    auto Groups() const { return _groupedTable | std::views::keys; }

    /// Null when the group is absent.
    const Group* FindGroup(const Key& groupKey) const { return _groupedTable.Find(groupKey); }
    bool ExistsGroup(const Key& groupKey) const { return FindGroup(groupKey) != nullptr; }

private:
    Engine::Dictionary<Key, Group> _groupedTable;
};

} // namespace Vantor
