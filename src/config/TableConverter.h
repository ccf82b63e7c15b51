// Turns a raw table into typed records, the same way for every table: the "Index"
// column gives the ids in row order, each known column is parsed into the field it
// fills, then one record per id is stored under its ID (a later row with the same id
// replaces the earlier one). Columns with other names are ignored; a known column
// missing from a table that has rows fails before any record is stored.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "config/ConfigError.h"
#include "config/OrderedMap.h"
#include "config/RawTable.h"

// Records by id, in the order they were first stored; shared so that a caller may
// keep a record while a reload replaces it.
template <typename R>
using RecordMap = OrderedMap<int32_t, std::shared_ptr<const R>>;

// One column of a record: its name in the table and the field it fills. `Layout` is
// the struct that declares the fields; record types may derive from it.
template <typename Layout>
struct CsvField {
    std::string_view column;
    std::variant<int32_t Layout::*, float Layout::*, std::string Layout::*> member;
};

namespace table_detail {

// The number parsers of GameTool, with the error located at the cell.
int32_t CellInt(const RawTable& table, std::string_view rowKey, std::string_view column, std::string_view text);
float CellFloat(const RawTable& table, std::string_view rowKey, std::string_view column, std::string_view text);
[[noreturn]] void ThrowMissingColumn(const RawTable& table, std::string_view column);
// The id of every row: its key read as a whole number.
std::vector<int32_t> RowIds(const RawTable& table);

template <typename R, typename Layout>
void ParseColumn(const RawTable& table, const CsvField<Layout>& field, const CellColumn& cells, std::vector<R>& rows) {
    for (size_t row = 0; row < cells.size(); ++row) {
        std::string_view key = table.rows.KeyAt(row);
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(rows[row].*member)>;
                if constexpr (std::is_same_v<Field, int32_t>)
                    rows[row].*member = CellInt(table, key, field.column, cells[row]);
                else if constexpr (std::is_same_v<Field, float>)
                    rows[row].*member = CellFloat(table, key, field.column, cells[row]);
                else
                    rows[row].*member = cells[row];
            },
            field.member);
    }
}

}  // namespace table_detail

// Accepts every row.
struct AnyRow {
    template <typename R>
    void operator()(const RawTable&, std::string_view, const R&) const {}
};

// Converts `table` into `records`; throws ConfigError on a cell that is not a number
// of its column's kind, on a missing column, or from `check` (called with the table,
// the row key and the converted row, for every row), in each case before storing
// anything.
template <typename R, typename Layout, typename Check = AnyRow>
void ConvertTable(const RawTable& table, std::span<const CsvField<Layout>> fields, RecordMap<R>& records,
                  const Check& check = {}) {
    using namespace table_detail;
    std::vector<int32_t> ids = RowIds(table);
    std::vector<R> rows(ids.size());
    std::vector<bool> found(fields.size(), false);
    for (const auto& [name, cells] : table.columns) {
        for (size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].column != name) continue;
            found[f] = true;
            ParseColumn<R, Layout>(table, fields[f], cells, rows);
        }
    }
    for (size_t f = 0; f < fields.size() && !ids.empty(); ++f)
        if (!found[f]) ThrowMissingColumn(table, fields[f].column);
    for (size_t row = 0; row < rows.size(); ++row) {
        rows[row].ID = ids[row];
        check(table, table.rows.KeyAt(row), rows[row]);
    }
    for (size_t row = 0; row < rows.size(); ++row) {
        records.Set(ids[row], std::make_shared<const R>(std::move(rows[row])));
    }
}

// The record stored under `id`, or none.
template <typename R>
std::shared_ptr<const R> FindRecord(const RecordMap<R>& records, int32_t id) {
    const auto* record = records.Find(id);
    return record ? *record : nullptr;
}
