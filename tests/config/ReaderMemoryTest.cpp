// What a table costs in memory while it is read, measured by counting the heap: a
// hostile or broken text must not cost many times its size (a table of empty cells
// once took 64 bytes a byte).
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "CountingAllocator.h"
#include "ScratchFolder.h"
#include "config/ExcelData.h"
#include "platform/Engine.h"

namespace {

// Large enough that what every table costs whatever its size is lost in the ratio.
constexpr size_t kTextBytes = 4 << 20;
// Bytes of memory a byte of text may cost at the peak of a load, the text included.
constexpr double kMostPerByte = 8.0;

std::string Repeated(const std::string& piece) {
    std::string text;
    text.reserve(kTextBytes + piece.size());
    while (text.size() < kTextBytes) text += piece;
    return text;
}

// Rows "<n><rest>" with n counting up, so that every key differs.
std::string CountedRows(const std::string& rest) {
    std::string text;
    text.reserve(kTextBytes + 32);
    for (size_t n = 0; text.size() < kTextBytes; ++n) text += std::to_string(n) + rest;
    return text;
}

std::string Commas(size_t count) { return std::string(count, ','); }

struct Shape {
    const char* name;
    std::string text;
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class ReaderMemoryTest : public testing::TestWithParam<Shape> {
protected:
    ScratchFolder dir;
};

TEST_P(ReaderMemoryTest, PeakStaysASmallMultipleOfTheText) {
    const std::string& text = GetParam().text;
    std::ofstream(dir.Table("Big"), std::ios::binary) << text;
    Engine engine;
    engine.resources().SetRoot(dir.path().string());
    size_t before = counting_allocator::Live();
    counting_allocator::ResetPeak();
    {
        RawTable table;
        ExcelData::LoadExcelFormCSV("Big", table);
        EXPECT_FALSE(table.columns.empty());
    }
    double perByte = static_cast<double>(counting_allocator::Peak() - before) / static_cast<double>(text.size());
    RecordProperty("bytes_per_byte", std::to_string(perByte));
    EXPECT_LE(perByte, kMostPerByte) << text.size() << " bytes of text";
}

const std::string kSixteenColumns = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p\nIndex,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P\n";

std::string WideHeader(size_t columns) {
    std::string names = "Index";
    for (size_t n = 1; n < columns; ++n) names += ",c" + std::to_string(n);
    return Commas(columns - 1) + "\n" + names + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ReaderMemoryTest,
    testing::Values(Shape{"EmptyCells", kSixteenColumns + Repeated(Commas(15) + "\n")},
                    Shape{"EmptyCellsUnderDistinctKeys", kSixteenColumns + CountedRows(Commas(15) + "\n")},
                    Shape{"DistinctKeysAlone", "a\nIndex\n" + CountedRows("\n")},
                    Shape{"EmptyLines", "a\nIndex\n" + Repeated("\n")},
                    Shape{"WidestTable", WideHeader(1024) + CountedRows(Commas(1023) + "\n")},
                    Shape{"EveryOtherKeyRepeats", "a,b\nIndex,V\n" + CountedRows(",z\n7,x\n")},
                    Shape{"LongCells", "a,b\nIndex,V\n" + CountedRows("," + std::string(200, 'x') + "\n")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
