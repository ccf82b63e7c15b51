// The two shapes a CSV table takes while it is read: the column table (column name ->
// cells in file order) and the raw table (column name -> row key -> cell), where the
// row key is the trimmed text of the row's "Index" cell. Cells are still text here.
// Every column of a raw table has the same row keys, so they are kept once.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "config/CellColumn.h"
#include "config/OrderedMap.h"
#include "config/RowIndex.h"

using ColumnTable = OrderedMap<std::string, CellColumn>;

// One column of a raw table: row key -> cell, in row order. A view: it reads the
// table it came from, which must outlive it.
class RowMap {
public:
    struct Entry {
        std::string_view key;
        std::string_view cell;
    };
    class Iterator {
    public:
        Iterator(const RowIndex* rows, const CellColumn* cells, size_t row) : rows_(rows), cells_(cells), row_(row) {}
        Entry operator*() const { return {rows_->KeyAt(row_), (*cells_)[row_]}; }
        Iterator& operator++() {
            ++row_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return row_ != other.row_; }

    private:
        const RowIndex* rows_;
        const CellColumn* cells_;
        size_t row_;
    };

    RowMap(const RowIndex& rows, const CellColumn& cells) : rows_(&rows), cells_(&cells) {}
    std::optional<std::string_view> Find(std::string_view rowKey) const {
        size_t row = rows_->IndexOf(rowKey);
        return row < cells_->size() ? std::optional<std::string_view>((*cells_)[row]) : std::nullopt;
    }
    size_t size() const { return cells_->size(); }
    Iterator begin() const { return Iterator(rows_, cells_, 0); }
    Iterator end() const { return Iterator(rows_, cells_, cells_->size()); }

private:
    const RowIndex* rows_;
    const CellColumn* cells_;
};

struct RawTable {
    // Where the table came from ("Cfg/Tower"), so that later faults can name it.
    std::string resource;
    // Row keys in the order they first appeared, each with the data row (0 = the first,
    // line 3 of the file) whose cells it holds: with duplicate "Index" texts, the last.
    RowIndex rows;
    // Column name -> the cell of every row, in the order of `rows`.
    OrderedMap<std::string, CellColumn> columns;

    // The column as a row map, or none.
    std::optional<RowMap> Column(std::string_view name) const {
        const auto* cells = columns.Find(name);
        return cells ? std::optional<RowMap>(RowMap(rows, *cells)) : std::nullopt;
    }
    // Line of the file (1 = first line) whose cells the row holds, 0 when the row is unknown.
    int LineOf(std::string_view rowKey) const {
        size_t row = rows.IndexOf(rowKey);
        return row < rows.size() ? static_cast<int>(rows.SourceOf(row) + kFirstDataLine + 1) : 0;
    }

    // Line 0 holds the captions, line 1 the column names.
    static constexpr size_t kFirstDataLine = 2;
};
