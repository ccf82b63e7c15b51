#include "config/ExcelData.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/ConfigError.h"
#include "config/GameTool.h"
#include "platform/Resources.h"

namespace {

constexpr std::string_view kFolder = "Cfg/";
constexpr std::string_view kIndexColumn = "Index";
constexpr size_t kNamesLine = 1;
constexpr size_t kFirstDataLine = 2;

// Every piece of the text that a line feed ends; the piece after the last one is
// never part of the table.
std::vector<std::string_view> TerminatedLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t pos = text.find('\n'); pos != std::string_view::npos; pos = text.find('\n', start)) {
        lines.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    return lines;
}

size_t FieldCount(std::string_view line) { return std::count(line.begin(), line.end(), ',') + size_t{1}; }

// Calls visit(column, trimmed field) for the first `columns` fields of a line that
// has at least that many.
template <typename Visit>
void ForEachField(std::string_view line, size_t columns, Visit visit) {
    size_t start = 0;
    for (size_t column = 0; column < columns; ++column) {
        size_t end = std::min(line.find(',', start), line.size());
        visit(column, GameTool::Trim(line.substr(start, end - start)));
        start = end + 1;
    }
}

std::string MissingColumnLabel(const std::vector<std::string_view>& lines, size_t line, size_t column) {
    if (line >= kFirstDataLine) {
        std::string name;
        ForEachField(lines[kNamesLine], column + 1, [&](size_t j, std::string_view field) {
            if (j == column) name = field;
        });
        return name;
    }
    return "#" + std::to_string(column + 1);
}

// Every line is checked before anything is stored, so a short line costs no work and
// a hostile text cannot make the reader allocate columns x lines cells for nothing.
void CheckFieldCounts(const std::vector<std::string_view>& lines, size_t columns, std::string_view resource) {
    for (size_t line = 0; line < lines.size(); ++line) {
        size_t fields = FieldCount(lines[line]);
        if (fields >= columns) continue;
        throw ConfigError(std::string(resource), static_cast<int>(line + 1),
                          MissingColumnLabel(lines, line, fields),
                          "the line has " + std::to_string(fields) + " fields, the table has " +
                              std::to_string(columns) + " columns");
    }
}

// Creates one array per column name and returns, per column position, the array its
// cells go to (two columns with one name share the array of the later one).
std::vector<std::vector<std::string>*> CreateColumns(std::string_view namesLine, size_t columns, size_t rows,
                                                     ColumnTable& content) {
    std::vector<std::string> names;
    names.reserve(columns);
    ForEachField(namesLine, columns, [&](size_t, std::string_view name) {
        names.emplace_back(name);
        content.Set(names.back(), std::vector<std::string>(rows));
    });
    std::vector<std::vector<std::string>*> targets;
    targets.reserve(columns);
    for (const std::string& name : names) targets.push_back(content.Find(name));
    return targets;
}

void FillRows(const std::vector<std::string_view>& lines, const std::vector<std::vector<std::string>*>& targets) {
    for (size_t line = kFirstDataLine; line < lines.size(); ++line) {
        ForEachField(lines[line], targets.size(), [&](size_t column, std::string_view field) {
            (*targets[column])[line - kFirstDataLine] = field.empty() ? std::string("0") : std::string(field);
        });
    }
}

int LineOfRow(size_t row) { return static_cast<int>(row + kFirstDataLine + 1); }

bool HasRows(const ColumnTable& content) {
    return std::any_of(content.begin(), content.end(), [](const auto& column) { return !column.second.empty(); });
}

const std::vector<std::string>& IndexColumn(const ColumnTable& content, std::string_view resource) {
    if (const auto* index = content.Find(kIndexColumn)) return *index;
    throw ConfigError(std::string(resource), static_cast<int>(kNamesLine + 1), std::string(kIndexColumn),
                      "the table has data rows but no \"Index\" column");
}

// The cells of one column by row position; a later row with a known key replaces
// the cells of the earlier one in its place.
std::vector<std::string> RowCells(const std::string& column, const std::vector<std::string>& cells,
                                  const std::vector<std::string>& index, const RawTable& table) {
    if (cells.size() != index.size())
        throw ConfigError(table.resource, 0, column,
                          "the column has " + std::to_string(cells.size()) + " cells, the \"Index\" column " +
                              std::to_string(index.size()));
    if (table.rows.size() == index.size()) return cells;
    std::vector<std::string> byRow(table.rows.size());
    for (size_t row = 0; row < cells.size(); ++row) byRow[table.rows.IndexOf(index[row])] = cells[row];
    return byRow;
}

}  // namespace

void ExcelData::LoadExcelFormCSV(std::string_view cfgName, RawTable& DicContent) {
    std::string path = std::string(kFolder) + std::string(cfgName);
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) throw ConfigError(path, 0, "", "the resource text is missing");
    ColumnTable content;
    ExplainString(*text, content, DicContent, path);
}

void ExcelData::ExplainString(std::string_view strLine, ColumnTable& content, RawTable& DicContent,
                              std::string_view resource) {
    std::vector<std::string_view> lines = TerminatedLines(strLine);
    if (!lines.empty()) {
        size_t columns = FieldCount(lines.front());
        CheckFieldCounts(lines, columns, resource);
        if (lines.size() > kNamesLine) {
            auto targets = CreateColumns(lines[kNamesLine], columns, lines.size() - kFirstDataLine, content);
            FillRows(lines, targets);
        }
    }
    ExplainDictionary(content, DicContent, resource);
}

void ExcelData::ExplainDictionary(const ColumnTable& content, RawTable& DicContent, std::string_view resource) {
    DicContent = RawTable{};
    DicContent.resource = resource;
    if (!HasRows(content)) {
        for (const auto& [name, cells] : content) DicContent.columns.Set(name, {});
        return;
    }
    const std::vector<std::string>& index = IndexColumn(content, resource);
    DicContent.rows.Reserve(index.size());
    for (size_t row = 0; row < index.size(); ++row) DicContent.rows.Set(index[row], LineOfRow(row));
    for (const auto& [name, cells] : content) DicContent.columns.Set(name, RowCells(name, cells, index, DicContent));
}
