/*
 * Defines the row for one area, with its price and capacity, and the table that finds such rows by
 * id. `PrimaryKey` is what lets the row meet the key concept of `KeyValueMasterData`.
 */
#pragma once

#include "data/master/KeyValueMasterData.h"

namespace Vantor {

class AreaTable {
public:
    AreaTable() = default;
    AreaTable(int id, int price, int maxUnit) : _id(id), _price(price), _maxUnit(maxUnit) {}

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const {
        WriteJsonRecord(writer, resolver, keys, _id, _price, _maxUnit);
    }

    /// Also the area's place in the player's list.
    int Id() const { return _id; }
    int PrimaryKey() const { return _id; }
    int Price() const { return _price; }
    /// The most sharks it holds.
    int MaxUnit() const { return _maxUnit; }

private:
    int _id = 0;
    int _price = 0;
    int _maxUnit = 0;
};

class AreaMaster final : public KeyValueMasterData<int, AreaTable> {
public:
    // `MasterFileName` takes the table's file name from this, so the two must change together.
    static constexpr std::string_view TYPE_NAME = "AreaMaster";

    using KeyValueMasterData::KeyValueMasterData;
};

} // namespace Vantor
