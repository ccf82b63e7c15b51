// Turns a raw table into typed records, the same way for every table: the "Index"
// column gives the ids in row order, each known column is parsed into a map keyed by
// the row's id, then one record per id is built and stored under its ID. Columns with
// other names are ignored; a known column missing from the table fails at the first id.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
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

using CellValue = std::variant<int32_t, float, std::string>;

// The number parsers of GameTool, with the error located at the cell.
int32_t CellInt(const RawTable& table, std::string_view rowKey, std::string_view column, std::string_view text);
float CellFloat(const RawTable& table, std::string_view rowKey, std::string_view column, std::string_view text);
[[noreturn]] void ThrowMissingColumn(const RawTable& table, std::string_view column);

template <typename Layout>
CellValue ParseCell(const RawTable& table, const CsvField<Layout>& field, std::string_view rowKey,
                    const std::string& text) {
    if (std::holds_alternative<int32_t Layout::*>(field.member)) return CellInt(table, rowKey, field.column, text);
    if (std::holds_alternative<float Layout::*>(field.member)) return CellFloat(table, rowKey, field.column, text);
    return text;
}

template <typename Layout>
void Assign(Layout& record, const CsvField<Layout>& field, const CellValue& value) {
    std::visit(
        [&](auto member) {
            using Field = std::remove_reference_t<decltype(record.*member)>;
            record.*member = std::get<Field>(value);
        },
        field.member);
}

}  // namespace table_detail

// Converts `table` into `records`; throws ConfigError on a cell that is not a number
// of its column's kind, before any record is stored, or on a missing column.
template <typename R, typename Layout>
void ConvertTable(const RawTable& table, std::span<const CsvField<Layout>> fields, RecordMap<R>& records) {
    using namespace table_detail;
    std::vector<int32_t> ids;
    std::vector<std::unordered_map<int32_t, CellValue>> values(fields.size());
    for (const auto& [name, rows] : table.columns) {
        if (name == "Index") {
            for (const auto& [key, cell] : rows) ids.push_back(CellInt(table, key, "Index", cell));
            continue;
        }
        for (size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].column != name) continue;
            for (const auto& [key, cell] : rows)
                values[f][CellInt(table, key, "Index", key)] = ParseCell(table, fields[f], key, cell);
        }
    }
    for (int32_t id : ids) {
        R record;
        record.ID = id;
        for (size_t f = 0; f < fields.size(); ++f) {
            auto value = values[f].find(id);
            if (value == values[f].end()) ThrowMissingColumn(table, fields[f].column);
            Assign<Layout>(record, fields[f], value->second);
        }
        records.Set(id, std::make_shared<const R>(std::move(record)));
    }
}

// The record stored under `id`, or none.
template <typename R>
std::shared_ptr<const R> FindRecord(const RecordMap<R>& records, int32_t id) {
    const auto* record = records.Find(id);
    return record ? *record : nullptr;
}
