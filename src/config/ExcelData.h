// Reads the CSV resource texts under "Cfg/" into raw tables. The format is fixed:
// lines end at line feeds, fields are split at every comma (no quoting), line 0 holds
// one caption per column, line 1 the column names, the other lines are data rows;
// the text after the last line feed is never read; a table has at most 1024 columns.
// Reading takes a few bytes of memory per byte of text whatever its shape. See docs/data.md.
#pragma once
#include <string_view>

#include "config/RawTable.h"

class ExcelData {
public:
    // Reads "Cfg/" + cfgName into a newly made table in DicContent; throws ConfigError
    // when the text is missing or malformed.
    static void LoadExcelFormCSV(std::string_view cfgName, RawTable& DicContent);
    // Parses a whole file text into `content`, then builds DicContent from it.
    // `resource` only names the text in error messages.
    static void ExplainString(std::string_view strLine, ColumnTable& content, RawTable& DicContent,
                              std::string_view resource = "");
    // Builds the raw table, keyed by the "Index" column; later duplicate rows win.
    static void ExplainDictionary(const ColumnTable& content, RawTable& DicContent, std::string_view resource = "");
};
