#pragma once

#include "data/master/IMasterData.h"

#include <span>
#include <vector>

namespace Vantor {

/// Base of a table that is a plain list of rows.
template <class Row>
class ListedMasterData : public IMasterData {
public:
    std::span<const Row> All() const { return _tables; }

protected:
    explicit ListedMasterData(std::vector<Row> tables = {}) : _tables(std::move(tables)) {}

private:
    std::vector<Row> _tables;
};

} // namespace Vantor
