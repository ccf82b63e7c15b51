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
constexpr size_t kFirstDataLine = RawTable::kFirstDataLine;
// The game's widest table has 14 columns. Each column costs a name and two map
// entries whatever its cells, so without a cap a text of nothing but commas in its
// first two lines would cost many times its size.
constexpr size_t kMaxColumns = 1024;

// Calls visit(line, text) for every piece of the text that a line feed ends, lines
// counted from 0; the piece after the last line feed is never part of the table.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    size_t start = 0;
    size_t line = 0;
    for (size_t pos = text.find('\n'); pos != std::string_view::npos; pos = text.find('\n', start)) {
        visit(line++, text.substr(start, pos - start));
        start = pos + 1;
    }
}

// The line `wanted` of the text (counted from 0); the caller knows that a line feed ends it.
std::string_view NthLine(std::string_view text, size_t wanted) {
    size_t start = 0;
    for (size_t line = 0; line < wanted; ++line) start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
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

// What a trimmed field is stored as: an empty cell reads "0".
std::string_view CellText(std::string_view field) { return field.empty() ? std::string_view("0") : field; }

void CheckSize(std::string_view text, std::string_view resource) {
    if (text.size() <= CellColumn::kMaxBytes) return;
    throw ConfigError(std::string(resource), 0, "",
                      "the text has " + std::to_string(text.size()) + " bytes, more than a table can hold");
}

void CheckColumnCount(size_t columns, std::string_view resource) {
    if (columns <= kMaxColumns) return;
    throw ConfigError(std::string(resource), 1, "",
                      "the line has " + std::to_string(columns) + " fields; a table has at most " +
                          std::to_string(kMaxColumns) + " columns");
}

std::string MissingColumnLabel(std::string_view namesLine, size_t line, size_t column) {
    if (line < kFirstDataLine) return "#" + std::to_string(column + 1);
    std::string name;
    ForEachField(namesLine, column + 1, [&](size_t j, std::string_view field) {
        if (j == column) name = field;
    });
    return name;
}

// Checks every line before anything is stored, so a short line costs no work, and
// returns the bytes the cells of each field position will take, so that every column
// is allocated once at its final size.
std::vector<size_t> MeasureLines(std::string_view text, size_t columns, std::string_view resource) {
    std::string_view namesLine = NthLine(text, kNamesLine);
    std::vector<size_t> bytes(columns, 0);
    ForEachLine(text, [&](size_t line, std::string_view piece) {
        size_t fields = FieldCount(piece);
        if (fields < columns)
            throw ConfigError(std::string(resource), static_cast<int>(line + 1),
                              MissingColumnLabel(namesLine, line, fields),
                              "the line has " + std::to_string(fields) + " fields, the table has " +
                                  std::to_string(columns) + " columns");
        if (line < kFirstDataLine) return;
        ForEachField(piece, columns,
                     [&](size_t column, std::string_view field) { bytes[column] += CellText(field).size(); });
    });
    return bytes;
}

// Creates one empty column per name and returns, per field position, the column its
// cells go to; none for a field whose name a later field repeats, since the later
// field's cells are the ones kept.
std::vector<CellColumn*> CreateColumns(std::string_view namesLine, size_t columns, ColumnTable& content) {
    std::vector<std::string_view> names;
    names.reserve(columns);
    ForEachField(namesLine, columns, [&](size_t, std::string_view name) {
        names.push_back(name);
        content.Set(std::string(name), CellColumn());
    });
    std::vector<size_t> lastField(content.size());
    for (size_t field = 0; field < names.size(); ++field) lastField[content.IndexOf(names[field])] = field;
    std::vector<CellColumn*> targets;
    targets.reserve(columns);
    for (size_t field = 0; field < names.size(); ++field)
        targets.push_back(lastField[content.IndexOf(names[field])] == field ? content.Find(names[field]) : nullptr);
    return targets;
}

void FillRows(std::string_view text, size_t rows, const std::vector<size_t>& bytes,
              const std::vector<CellColumn*>& targets) {
    for (size_t field = 0; field < targets.size(); ++field)
        if (targets[field]) targets[field]->Reserve(rows, bytes[field]);
    ForEachLine(text, [&](size_t line, std::string_view piece) {
        if (line < kFirstDataLine) return;
        ForEachField(piece, targets.size(), [&](size_t field, std::string_view cell) {
            if (targets[field]) targets[field]->Add(CellText(cell));
        });
    });
}

void ReadColumns(std::string_view text, ColumnTable& content, std::string_view resource) {
    size_t lines = std::count(text.begin(), text.end(), '\n');
    if (lines == 0) return;
    size_t columns = FieldCount(NthLine(text, 0));
    CheckColumnCount(columns, resource);
    std::vector<size_t> bytes = MeasureLines(text, columns, resource);
    if (lines <= kNamesLine) return;
    std::vector<CellColumn*> targets = CreateColumns(NthLine(text, kNamesLine), columns, content);
    FillRows(text, lines - kFirstDataLine, bytes, targets);
}

bool HasRows(const ColumnTable& content) {
    return std::any_of(content.begin(), content.end(), [](const auto& column) { return !column.second.empty(); });
}

const CellColumn& IndexColumn(const ColumnTable& content, std::string_view resource) {
    if (const auto* index = content.Find(kIndexColumn)) return *index;
    throw ConfigError(std::string(resource), static_cast<int>(kNamesLine + 1), std::string(kIndexColumn),
                      "the table has data rows but no \"Index\" column");
}

// The cells of one column by row: the column itself when no key repeats, else the
// cells of each row's last appearance.
CellColumn RowCells(const std::string& column, const CellColumn& cells, size_t indexCells, const RawTable& table) {
    if (cells.size() != indexCells)
        throw ConfigError(table.resource, 0, column,
                          "the column has " + std::to_string(cells.size()) + " cells, the \"Index\" column " +
                              std::to_string(indexCells));
    if (table.rows.size() == cells.size()) return cells;
    if (column == kIndexColumn) return table.rows.keys();
    size_t bytes = 0;
    for (size_t row = 0; row < table.rows.size(); ++row) bytes += cells[table.rows.SourceOf(row)].size();
    CellColumn byRow;
    byRow.Reserve(table.rows.size(), bytes);
    for (size_t row = 0; row < table.rows.size(); ++row) byRow.Add(cells[table.rows.SourceOf(row)]);
    return byRow;
}

}  // namespace

void ExcelData::LoadExcelFormCSV(std::string_view cfgName, RawTable& DicContent) {
    std::string path = std::string(kFolder) + std::string(cfgName);
    std::string problem;
    std::optional<std::string> text = Resources::LoadText(path, &problem);
    if (!text) throw ConfigError(path, 0, "", problem);
    ColumnTable content;
    ExplainString(*text, content, DicContent, path);
}

void ExcelData::ExplainString(std::string_view strLine, ColumnTable& content, RawTable& DicContent,
                              std::string_view resource) {
    CheckSize(strLine, resource);
    ReadColumns(strLine, content, resource);
    ExplainDictionary(content, DicContent, resource);
}

void ExcelData::ExplainDictionary(const ColumnTable& content, RawTable& DicContent, std::string_view resource) {
    DicContent = RawTable{};
    DicContent.resource = resource;
    if (!HasRows(content)) {
        for (const auto& [name, cells] : content) DicContent.columns.Set(name, {});
        return;
    }
    const CellColumn& index = IndexColumn(content, resource);
    DicContent.rows = RowIndex::Over(index);
    for (const auto& [name, cells] : content)
        DicContent.columns.Set(name, RowCells(name, cells, index.size(), DicContent));
}
