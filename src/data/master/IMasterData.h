#pragma once

#include <string>
#include <string_view>

namespace Vantor {

/// What an authoring tool hands to a table. The game never imports one.
struct MasterImportData {};

/// Names the spreadsheet column that a field is imported from.
struct MasterImportAttribute {
    std::string columnName;

    const std::string& ColumnName() const { return columnName; }
};

/// For a row that takes some of its columns itself when it is imported.
class IMasterDataOverrideImport {
public:
    virtual ~IMasterDataOverrideImport() = default;
    virtual void OverrideImport(std::string_view columnKey, std::string_view columnValue) = 0;
};

/// Base of every read-only table.
class IMasterData {
public:
    virtual ~IMasterData() = default;

    /// For authoring tools: in the game it does nothing.
    virtual void Import(const MasterImportData&) {}
};

} // namespace Vantor
