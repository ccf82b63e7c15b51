/*
 * Turns table cells into numbers and gives a failed conversion its place. CellInt and CellFloat
 * run the GameTool parsers through ParseCell, which catches their ConfigError and throws it again
 * with resource, line and column.
 */
#include "config/TableConverter.h"

#include "config/GameTool.h"

namespace table_detail {

namespace {

// Runs a GameTool number parser on a cell, placing its error at the cell's line and column.
template <typename Parse>
auto ParseCell(const RawTable& table, std::string_view rowKey, std::string_view column, Parse parse) {
    try {
        return parse();
    } catch (const ConfigError& error) {
        throw error.Located(table.resource, table.LineOf(rowKey), std::string(column));
    }
}

}  // namespace

int32_t CellInt(const RawTable& table, std::string_view rowKey, std::string_view column, std::string_view text) {
    return ParseCell(table, rowKey, column, [text] { return GameTool::IntNum(text); });
}

float CellFloat(const RawTable& table, std::string_view rowKey, std::string_view column, std::string_view text) {
    return ParseCell(table, rowKey, column, [text] { return GameTool::FloatNum(text); });
}

void ThrowMissingColumn(const RawTable& table, std::string_view column) {
    throw ConfigError(table.resource, 2, std::string(column), "the table has no such column");
}

std::vector<int32_t> RowIds(const RawTable& table) {
    std::vector<int32_t> ids;
    ids.reserve(table.rows.size());
    for (size_t row = 0; row < table.rows.size(); ++row) {
        std::string_view key = table.rows.KeyAt(row);
        // The key is both the row to report and the text to parse. Ids can repeat, since "1" and
        // "01" are different keys.
        ids.push_back(CellInt(table, key, "Index", key));
    }
    return ids;
}

}  // namespace table_detail
