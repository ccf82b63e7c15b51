// The two shapes a CSV table takes while it is read: the column table (column name ->
// cells in file order) and the raw table (column name -> row key -> cell), where the
// row key is the trimmed text of the row's "Index" cell. Cells are still text here.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "config/OrderedMap.h"

using ColumnTable = OrderedMap<std::string, std::vector<std::string>>;
using RowMap = OrderedMap<std::string, std::string>;

struct RawTable {
    // Where the table came from ("Cfg/Tower"), so that later faults can name it.
    std::string resource;
    OrderedMap<std::string, RowMap> columns;
    // Row key -> line of the file (1 = first line) whose cells the row holds; with
    // duplicate "Index" texts that is the last such line.
    OrderedMap<std::string, int> rowLines;

    const RowMap* Column(std::string_view name) const { return columns.Find(name); }
    // Line of the row, 0 when the row is unknown.
    int LineOf(std::string_view rowKey) const {
        const int* line = rowLines.Find(rowKey);
        return line ? *line : 0;
    }
};
