#include "config/TableConverter.h"

#include "config/GameTool.h"

namespace table_detail {

int32_t CellInt(const RawTable& table, std::string_view rowKey, std::string_view column, std::string_view text) {
    try {
        return GameTool::IntNum(text);
    } catch (const ConfigError& error) {
        throw error.Located(table.resource, table.LineOf(rowKey), std::string(column));
    }
}

float CellFloat(const RawTable& table, std::string_view rowKey, std::string_view column, std::string_view text) {
    try {
        return GameTool::FloatNum(text);
    } catch (const ConfigError& error) {
        throw error.Located(table.resource, table.LineOf(rowKey), std::string(column));
    }
}

void ThrowMissingColumn(const RawTable& table, std::string_view column) {
    throw ConfigError(table.resource, 2, std::string(column), "the table has no such column");
}

}  // namespace table_detail

namespace table_detail {

std::vector<int32_t> RowIds(const RawTable& table) {
    std::vector<int32_t> ids;
    ids.reserve(table.rows.size());
    for (const auto& [key, line] : table.rows) ids.push_back(CellInt(table, key, "Index", key));
    return ids;
}

}  // namespace table_detail
