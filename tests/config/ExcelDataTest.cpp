// The CSV reader: splitting, trimming, the lost last line, duplicates and the faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "config/ConfigError.h"
#include "config/ExcelData.h"
#include "config/GameTool.h"
#include "ScratchFolder.h"
#include "platform/Engine.h"

namespace {

// "Column{key=cell,...} ..." in table order, so one string shows order and content.
std::string Dump(const RawTable& table) {
    // The separating blank hangs on out being non-empty, which works because each column, even one
    // without rows, adds at least its name and braces.
    std::string out;
    for (const auto& [name, cells] : table.columns) {
        if (!out.empty()) out += ' ';
        out += name + "{";
        bool first = true;
        // The name comes from table.columns itself, so the lookup has a column to dereference.
        // Going through Column rather than the raw cells pairs each cell with its row key, and
        // that puts key order and duplicate handling into the dumped string.
        RowMap rows = *table.Column(name);
        for (const auto& [key, cell] : rows) {
            out += std::string(first ? "" : ",") + std::string(key) + "=" + std::string(cell);
            first = false;
        }
        out += "}";
    }
    return out;
}

// Gives back just the raw table and drops the column table. A ConfigError passes through to the
// caller, and the resource name given here is the one ExplainStringFaultTest expects to find in
// the error.
RawTable Parse(const std::string& text) {
    ColumnTable content;
    RawTable table;
    ExcelData::ExplainString(text, content, table, "Cfg/Test");
    return table;
}

// The name becomes part of the test's name in GoogleTest, so it must be unique within the suite
// and hold nothing but letters, digits and underscores.
struct ParseCase {
    const char* name;
    std::string text;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class ExplainStringTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ExplainStringTest, BuildsRawTable) { EXPECT_EQ(Dump(Parse(GetParam().text)), GetParam().expected); }

// Captions, column names, then two rows, the second with an empty Name and a Count that is no
// number. The closing line feed matters: without it the row of key 2 would be lost.
const std::string kThreeColumns = "id,name,count\nIndex,Name,Count\n1,a,3\n2,,x\n";

// The caption line sets the number of columns, so "a" over "Index,V" leaves Index alone. A
// repeated key keeps its first place but takes the later cells: rows 5, 6, 5 read back as
// 5=second, 6=six. An empty line splits into one empty field, which is a complete row when the
// table has a single column, hence the key 0 in the last case; with two columns the same line is a
// fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExplainStringTest,
    testing::Values(
        ParseCase{"EmptyCellReadsZero", kThreeColumns, "Index{1=1,2=2} Name{1=a,2=0} Count{1=3,2=x}"},
        ParseCase{"LastLineWithoutLineFeedIsLost", "id,name,count\nIndex,Name,Count\n1,a,3\n2,,x",
                  "Index{1=1} Name{1=a} Count{1=3}"},
        ParseCase{"CarriageReturnsAreTrimmed", "id,name,count\r\nIndex,Name,Count\r\n1,a,3\r\n2,,x\r\n",
                  "Index{1=1,2=2} Name{1=a,2=0} Count{1=3,2=x}"},
        ParseCase{"BlanksAroundFieldsAreTrimmed", "a,b\n Index ,\tV \n 7 ,  x y  \n", "Index{7=7} V{7=x y}"},
        ParseCase{"QuotesAreOrdinaryText", "a,b,c\nIndex,Name,Count\n1,\"a,b\"\n", "Index{1=1} Name{1=\"a} Count{1=b\"}"},
        ParseCase{"ExtraFieldsAreDropped", "a,b\nIndex,V\n1,x,y,z\n", "Index{1=1} V{1=x}"},
        ParseCase{"ShortCaptionLineLimitsColumns", "a\nIndex,V\n1,x\n", "Index{1=1}"},
        ParseCase{"DuplicateIndexKeepsLaterRowInFirstPlace", "a,b\nIndex,V\n5,first\n6,six\n5,second\n",
                  "Index{5=5,6=6} V{5=second,6=six}"},
        ParseCase{"DuplicateColumnNameKeepsLaterCells", "a,b,c\nIndex,V,V\n1,x,y\n", "Index{1=1} V{1=y}"},
        ParseCase{"EmptyIndexCellIsKeyedZero", "a,b\nIndex,V\n,x\n", "Index{0=0} V{0=x}"},
        ParseCase{"HeaderOnlyNeedsNoIndex", "a,b\nName,V\n", "Name{} V{}"},
        ParseCase{"CaptionLineOnlyGivesNoColumns", "a,b\n", ""},
        ParseCase{"TextWithoutLineFeedGivesNoColumns", "a,b", ""},
        ParseCase{"EmptyText", "", ""},
        ParseCase{"SingleColumnTakesEmptyLineAsRow", "a\nIndex\n1\n\n", "Index{1=1,0=0}"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    std::string text;
    int line;
    std::string column;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class ExplainStringFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(ExplainStringFaultTest, NamesResourceLineAndColumn) {
    try {
        Parse(GetParam().text);
        // Reached when nothing was thrown; FAIL also returns from the test. An exception of
        // another type is not caught here, and GoogleTest reports it as a failure.
        FAIL() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.resource(), "Cfg/Test");
        EXPECT_EQ(error.line(), GetParam().line);
        EXPECT_EQ(error.column(), GetParam().column);
        std::string message = error.what();
        EXPECT_NE(message.find("Cfg/Test"), std::string::npos) << message;
        EXPECT_NE(message.find("line " + std::to_string(GetParam().line)), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExplainStringFaultTest,
                         testing::Values(FaultCase{"ShortDataLine", "a,b,c\nIndex,Name,Count\n1,a\n", 3, "Count"},
                                         FaultCase{"EmptyLineInTheMiddle", "a,b\nIndex,V\n1,x\n\n2,y\n", 4, "V"},
                                         FaultCase{"ShortNamesLine", "a,b\nIndex\n", 2, "#2"},
                                         FaultCase{"RowsWithoutIndexColumn", "a,b\nId,V\n1,x\n", 2, "Index"},
                                         FaultCase{"MoreColumnsThanATableHas", std::string(1024, ',') + "\n", 1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs under the plain suite name, while the parameterized cases carry the prefix "Cases/", which
// matters when filtering tests.
TEST(ExplainStringTest, KeepsColumnTableInFileOrder) {
    ColumnTable content;
    RawTable table;
    ExcelData::ExplainString(kThreeColumns, content, table);
    ASSERT_EQ(content.size(), 3u);
    EXPECT_EQ(content.at(1).first, "Name");
    // Position 1 is the second column. Its empty cell in the second row is already stored as "0"
    // here, so the replacement is not something the raw table adds.
    EXPECT_EQ(content.at(1).second, (CellColumn{"a", "0"}));
}

// The table starts out filled, so an empty result proves that the failed call cleared the old
// columns. LoadExcelFormCSV promises the opposite: after a failed load its caller still has the
// former table.
TEST(ExplainStringTest, FailedIndexLookupLeavesFreshEmptyTable) {
    RawTable table = Parse(kThreeColumns);
    ColumnTable content;
    EXPECT_THROW(ExcelData::ExplainString("a,b\nId,V\n1,x\n", content, table), ConfigError);
    EXPECT_TRUE(table.columns.empty());
}

TEST(ExplainStringTest, RowLinesPointAtTheCellsKept) {
    RawTable table = Parse("a,b\nIndex,V\n5,first\n6,six\n5,second\n");
    EXPECT_EQ(table.LineOf("5"), 5);
    EXPECT_EQ(table.LineOf("6"), 4);
}

TEST(LoadExcelFormCsvTest, ReadsResourceUnderCfg) {
    Engine engine;
    engine.resources().SetText("Cfg/Small", kThreeColumns);
    RawTable table;
    // The caller gives the bare name; the load puts "Cfg/" in front, and the table remembers the
    // full resource name.
    ExcelData::LoadExcelFormCSV("Small", table);
    EXPECT_EQ(Dump(table), "Index{1=1,2=2} Name{1=a,2=0} Count{1=3,2=x}");
    EXPECT_EQ(table.resource, "Cfg/Small");
}

TEST(LoadExcelFormCsvTest, MissingResourceNamesItAndKeepsTable) {
    Engine engine;
    // The root leads to a folder that does not exist, so "Absent" cannot turn up on disk, while
    // "Small" is still served from the text set below.
    engine.resources().SetRoot(testing::TempDir() + "/no-such-data");
    engine.resources().SetText("Cfg/Small", kThreeColumns);
    RawTable table;
    ExcelData::LoadExcelFormCSV("Small", table);
    try {
        ExcelData::LoadExcelFormCSV("Absent", table);
        FAIL() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.resource(), "Cfg/Absent");
        EXPECT_NE(std::string(error.what()).find("Cfg/Absent"), std::string::npos);
    }
    EXPECT_EQ(table.resource, "Cfg/Small");
}

// A resource that is not a text table: the load names it and says why, and the table
// held before stays as it was (it used to read as an empty table).
struct BadResourceCase {
    const char* name;
    std::string content;  // written to Cfg/Bad.csv; none: Cfg/Bad.csv is a folder
    // Looked for anywhere in the message, so a case gives just the part that tells its fault from
    // the others.
    std::string reason;
};

void PrintTo(const BadResourceCase& c, std::ostream* out) { *out << c.name; }

class BadResourceTest : public testing::TestWithParam<BadResourceCase> {
protected:
    // GoogleTest builds a new fixture for each case, so every bad file gets a folder of its own.
    ScratchFolder dir;
};

TEST_P(BadResourceTest, NamesTheResourceAndKeepsTheTable) {
    const BadResourceCase& bad = GetParam();
    std::filesystem::path file = dir.Table("Bad");
    // Empty content puts a folder where the CSV file is expected. Otherwise the stream is a
    // temporary that closes at the end of its statement, so the bytes are on disk before the load
    // reads them.
    if (bad.content.empty())
        std::filesystem::create_directory(file);
    else
        std::ofstream(file, std::ios::binary) << bad.content;
    Engine engine;
    engine.resources().SetRoot(dir.path().string());
    engine.resources().SetText("Cfg/Small", kThreeColumns);
    RawTable table;
    ExcelData::LoadExcelFormCSV("Small", table);
    try {
        ExcelData::LoadExcelFormCSV("Bad", table);
        FAIL() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.resource(), "Cfg/Bad");
        std::string message = error.what();
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the resource.
        EXPECT_EQ(message.rfind("Cfg/Bad: ", 0), 0u) << message;
        EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
    }
    EXPECT_EQ(Dump(table), "Index{1=1,2=2} Name{1=a,2=0} Count{1=3,2=x}");
}

// "a,b\nIndex,V\n1,x\n" as UTF-16, little end first.
std::string Utf16(bool withMark) {
    std::string text = withMark ? "\xFF\xFE" : "";
    for (char c : std::string("a,b\nIndex,V\n1,x\n")) text += std::string{c, '\0'};
    return text;
}

// NulByte passes a length because a string built from the bare literal would stop at the NUL.
// CutShortAtTheEnd holds the first two of the euro sign's three bytes, and the error names the
// lead byte. Overlong spells "/" in two bytes, and Surrogate encodes U+D800; UTF-8 permits
// neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadResourceTest,
    testing::Values(BadResourceCase{"Folder", "", "Cfg/Bad.csv is a folder"},
                    BadResourceCase{"Utf16", Utf16(true), "UTF-16"},
                    BadResourceCase{"Utf16WithoutMark", Utf16(false), "NUL byte on line 1"},
                    BadResourceCase{"NulByte", std::string("a,b\nIndex,V\n1,x\0y\n", 17), "NUL byte on line 3"},
                    BadResourceCase{"Latin1", "a,b\nIndex,V\n1,caf\xE9\n", "byte 0xE9 on line 3"},
                    BadResourceCase{"CutShortAtTheEnd", "a,b\nIndex,V\n1,\xE2\x82", "byte 0xE2 on line 3"},
                    BadResourceCase{"Overlong", "a,b\nIndex,V\n1,\xC0\xAF\n", "byte 0xC0"},
                    BadResourceCase{"Surrogate", "a,b\nIndex,V\n1,\xED\xA0\x80\n", "byte 0xED"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadExcelFormCsvTest, ReadsUtf8WithAByteOrderMark) {
    Engine engine;
    // A mark before the captions, and a cell of two Chinese characters and a euro sign.
    const std::string mark = "\xEF\xBB\xBF";
    // The mark is joined on at run time because in a single literal the "a" after \xBF would be
    // read as one more hex digit of the escape.
    engine.resources().SetText("Cfg/Names", mark + "a,b\nIndex,V\n1,\xE9\x87\x91\xE5\xB8\x81 \xE2\x82\xAC\n");
    RawTable table;
    ExcelData::LoadExcelFormCSV("Names", table);
    EXPECT_EQ(Dump(table), "Index{1=1} V{1=\xE9\x87\x91\xE5\xB8\x81 \xE2\x82\xAC}");
}

// A NUL byte used to end the message wherever it was printed as a C string.
TEST(ConfigErrorTest, ControlBytesReadEscapedInTheMessage) {
    const std::string nul(1, '\0');
    try {
        GameTool::IntNum("1" + nul + "x\t");
        FAIL() << "no error";
    } catch (const ConfigError& error) {
        // EXPECT_STREQ stops at the first NUL, so it passes only if what() holds the escaped form.
        // problem() below keeps the raw bytes. The prefix "configuration" stands in because the
        // number parser knows no resource.
        EXPECT_STREQ(error.what(), "configuration: \"1\\x00x\\x09\" is not a whole number");
        EXPECT_EQ(error.problem(), "\"1" + nul + "x\t\" is not a whole number");
    }
    try {
        // Parse calls ExplainString directly, so the NUL gets as far as a column name instead of
        // being refused by the load. The row "1" then has one field for two columns, and the fault
        // names that column.
        Parse("a,b\nIndex,V" + nul + "W\n1\n");
        FAIL() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_STREQ(error.what(),
                     "Cfg/Test, line 3, column \"V\\x00W\": the line has 1 fields, the table has 2 columns");
    }
}

}  // namespace
