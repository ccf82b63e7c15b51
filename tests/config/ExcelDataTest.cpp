// The CSV reader: splitting, trimming, the lost last line, duplicates and the faults.
#include <gtest/gtest.h>

#include <string>

#include "config/ConfigError.h"
#include "config/ExcelData.h"
#include "platform/Engine.h"

namespace {

// "Column{key=cell,...} ..." in table order, so one string shows order and content.
std::string Dump(const RawTable& table) {
    std::string out;
    for (const auto& [name, cells] : table.columns) {
        if (!out.empty()) out += ' ';
        out += name + "{";
        bool first = true;
        RowMap rows = *table.Column(name);
        for (const auto& [key, cell] : rows) {
            out += (first ? "" : ",") + key + "=" + cell;
            first = false;
        }
        out += "}";
    }
    return out;
}

RawTable Parse(const std::string& text) {
    ColumnTable content;
    RawTable table;
    ExcelData::ExplainString(text, content, table, "Cfg/Test");
    return table;
}

struct ParseCase {
    const char* name;
    std::string text;
    std::string expected;
};

class ExplainStringTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ExplainStringTest, BuildsRawTable) { EXPECT_EQ(Dump(Parse(GetParam().text)), GetParam().expected); }

const std::string kThreeColumns = "id,name,count\nIndex,Name,Count\n1,a,3\n2,,x\n";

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

class ExplainStringFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(ExplainStringFaultTest, NamesResourceLineAndColumn) {
    try {
        Parse(GetParam().text);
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
                                         FaultCase{"RowsWithoutIndexColumn", "a,b\nId,V\n1,x\n", 2, "Index"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExplainStringTest, KeepsColumnTableInFileOrder) {
    ColumnTable content;
    RawTable table;
    ExcelData::ExplainString(kThreeColumns, content, table);
    ASSERT_EQ(content.size(), 3u);
    EXPECT_EQ(content.at(1).first, "Name");
    EXPECT_EQ(content.at(1).second, (std::vector<std::string>{"a", "0"}));
}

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
    ExcelData::LoadExcelFormCSV("Small", table);
    EXPECT_EQ(Dump(table), "Index{1=1,2=2} Name{1=a,2=0} Count{1=3,2=x}");
    EXPECT_EQ(table.resource, "Cfg/Small");
}

TEST(LoadExcelFormCsvTest, MissingResourceNamesItAndKeepsTable) {
    Engine engine;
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

}  // namespace
