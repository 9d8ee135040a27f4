/*
 * Finds a species' row by its number or by its `SharkType`.
 */
#pragma once

#include "data/master/KeyValueMasterData.h"
#include "data/master/SharkTable.h"

namespace Vantor {

class SharkMaster final : public KeyValueMasterData<int, SharkTable> {
public:
    static constexpr std::string_view TYPE_NAME = "SharkMaster";

    using KeyValueMasterData::Find;
    using KeyValueMasterData::KeyValueMasterData;

    // Would hide the base's `Find` by key, which it calls itself, without the using-declaration
    // above.
    std::shared_ptr<const SharkTable> Find(SharkType type) const { return Find(static_cast<int>(type)); }
};

} // namespace Vantor
