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
