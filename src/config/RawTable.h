// The two shapes a CSV table takes while it is read: the column table (column name ->
// cells in file order) and the raw table (column name -> row key -> cell), where the
// row key is the trimmed text of the row's "Index" cell. Cells are still text here.
// Every column of a raw table has the same row keys, so they are kept once.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/OrderedMap.h"

using ColumnTable = OrderedMap<std::string, std::vector<std::string>>;

// One column of a raw table: row key -> cell, in row order. A view: it reads the
// table it came from, which must outlive it.
class RowMap {
public:
    struct Entry {
        const std::string& key;
        const std::string& cell;
    };
    class Iterator {
    public:
        Iterator(const OrderedMap<std::string, int>* keys, const std::vector<std::string>* cells, size_t row)
            : keys_(keys), cells_(cells), row_(row) {}
        Entry operator*() const { return {keys_->at(row_).first, (*cells_)[row_]}; }
        Iterator& operator++() {
            ++row_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return row_ != other.row_; }

    private:
        const OrderedMap<std::string, int>* keys_;
        const std::vector<std::string>* cells_;
        size_t row_;
    };

    RowMap(const OrderedMap<std::string, int>& keys, const std::vector<std::string>& cells)
        : keys_(&keys), cells_(&cells) {}
    const std::string* Find(std::string_view rowKey) const {
        size_t row = keys_->IndexOf(rowKey);
        return row < cells_->size() ? &(*cells_)[row] : nullptr;
    }
    size_t size() const { return cells_->size(); }
    Iterator begin() const { return Iterator(keys_, cells_, 0); }
    Iterator end() const { return Iterator(keys_, cells_, cells_->size()); }

private:
    const OrderedMap<std::string, int>* keys_;
    const std::vector<std::string>* cells_;
};

struct RawTable {
    // Where the table came from ("Cfg/Tower"), so that later faults can name it.
    std::string resource;
    // Row keys in the order they first appeared, each with the line of the file
    // (1 = first line) whose cells the row holds: with duplicate "Index" texts, the last.
    OrderedMap<std::string, int> rows;
    // Column name -> the cell of every row, in the order of `rows`.
    OrderedMap<std::string, std::vector<std::string>> columns;

    // The column as a row map, or none.
    std::optional<RowMap> Column(std::string_view name) const {
        const auto* cells = columns.Find(name);
        return cells ? std::optional<RowMap>(RowMap(rows, *cells)) : std::nullopt;
    }
    // Line of the row, 0 when the row is unknown.
    int LineOf(std::string_view rowKey) const {
        const int* line = rows.Find(rowKey);
        return line ? *line : 0;
    }
};
