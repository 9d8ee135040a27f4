#pragma once

#include "data/master/IMasterData.h"
#include "engine/core/Dictionary.h"
#include "engine/io/json/JsonFormatter.h"

#include <concepts>
#include <memory>
#include <vector>

namespace Vantor {

template <class Row, class Key>
concept IMasterDataPrimaryKey = std::default_initializable<Row> && requires(const Row& row) {
    { row.PrimaryKey() } -> std::convertible_to<Key>;
};

/// A table of rows by key. A row that it hands out stays valid after the table is gone.
template <class Key, IMasterDataPrimaryKey<Key> Row>
class KeyValueMasterData : public IMasterData {
public:
    using Rows = Engine::Dictionary<Key, Row>;

    KeyValueMasterData() : KeyValueMasterData(Rows()) {}
    explicit KeyValueMasterData(Rows tables) : _tables(std::make_shared<const Rows>(std::move(tables))) {}

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const {
        WriteJsonRecord(writer, resolver, keys, *_tables);
    }

    /// In the order they were read.
    std::vector<std::shared_ptr<const Row>> All() const {
        std::vector<std::shared_ptr<const Row>> rows;
        for (const auto& [key, row] : *_tables)
            rows.emplace_back(_tables, &row);
        return rows;
    }

    /// Null when the key is absent.
    std::shared_ptr<const Row> Find(const Key& key) const { return {_tables, _tables->Find(key)}; }
    bool Exists(const Key& key) const { return _tables->Find(key) != nullptr; }

private:
    std::shared_ptr<const Rows> _tables;
};

} // namespace Vantor
