// The number parsers every table conversion uses, and the small helpers.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "CaseName.h"
#include "config/ConfigError.h"
#include "config/GameTool.h"
#include "platform/Engine.h"

namespace {

// No value means that the text must be refused with a ConfigError.
struct IntCase {
    std::string text;
    std::optional<int32_t> value;
};

// PrintToString quotes and escapes the text, so tabs and empty strings stay visible in a failure.
void PrintTo(const IntCase& c, std::ostream* out) { *out << testing::PrintToString(c.text); }

class IntNumTest : public testing::TestWithParam<IntCase> {};

TEST_P(IntNumTest, ParsesOrRejects) {
    const IntCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(GameTool::IntNum(c.text), *c.value) << c.text;
    } else {
        EXPECT_THROW(GameTool::IntNum(c.text), ConfigError) << c.text;
    }
}

// Blanks around the number, one sign and leading zeros are accepted, and "007" reads as decimal 7.
// The smallest value is written as a subtraction because 2147483648 does not fit an int before the
// minus applies. One above the largest value must throw rather than wrap round.
INSTANTIATE_TEST_SUITE_P(Cases, IntNumTest,
                         testing::Values(IntCase{" 12 ", 12}, IntCase{"-7", -7}, IntCase{"+7", 7}, IntCase{"007", 7},
                                         IntCase{"\t3\r", 3}, IntCase{"2147483647", 2147483647},
                                         IntCase{"-2147483648", -2147483647 - 1}, IntCase{"2147483648", {}},
                                         IntCase{"", {}}, IntCase{"  ", {}}, IntCase{"1.5", {}}, IntCase{"1.0", {}},
                                         IntCase{"abc", {}}, IntCase{"12a", {}}, IntCase{"+", {}}, IntCase{"+-1", {}},
                                         IntCase{"--1", {}}, IntCase{"1 2", {}}, IntCase{"0x10", {}}),
                         [](const auto& info) { return case_name::Of(info.index, info.param.text); });

struct FloatCase {
    std::string text;
    std::optional<float> value;
};

void PrintTo(const FloatCase& c, std::ostream* out) { *out << testing::PrintToString(c.text); }

class FloatNumTest : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatNumTest, ParsesOrRejects) {
    const FloatCase& c = GetParam();
    if (c.value) {
        // Compares within a few units in the last place, so the parser need not match the literal
        // bit for bit.
        EXPECT_FLOAT_EQ(GameTool::FloatNum(c.text), *c.value) << c.text;
    } else {
        EXPECT_THROW(GameTool::FloatNum(c.text), ConfigError) << c.text;
    }
}

// Digits on one side of the point are enough, so "3." and "+.25" pass while "." alone does not.
// "1e999" is well formed but too large for a float, and it must throw rather than become infinity.
INSTANTIATE_TEST_SUITE_P(Cases, FloatNumTest,
                         testing::Values(FloatCase{"1.5", 1.5f}, FloatCase{" -2 ", -2.0f}, FloatCase{"+.25", 0.25f},
                                         FloatCase{"3.", 3.0f}, FloatCase{"1e3", 1000.0f}, FloatCase{"2.5E-1", 0.25f},
                                         FloatCase{"7", 7.0f}, FloatCase{"", {}}, FloatCase{".", {}},
                                         FloatCase{"1e", {}}, FloatCase{"1,5", {}}, FloatCase{"inf", {}},
                                         FloatCase{"nan", {}}, FloatCase{"0x1p3", {}}, FloatCase{"1e999", {}},
                                         FloatCase{"+-1", {}}, FloatCase{"abc", {}}),
                         [](const auto& info) { return case_name::Of(info.index, info.param.text); });

TEST(GameToolTest, IntNumErrorQuotesTheText) {
    try {
        GameTool::IntNum("1.5");
        FAIL() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_NE(std::string(error.what()).find("\"1.5\""), std::string::npos) << error.what();
    }
}

// There is always one piece more than there are semicolons: ";;" has two and gives three empty
// pieces, and an empty text gives one. The "|" is left in place for a later split.
TEST(GameToolTest, DivisionKeepsEmptyPieces) {
    EXPECT_EQ(GameTool::Division("A|1;B|2"), (std::vector<std::string>{"A|1", "B|2"}));
    EXPECT_EQ(GameTool::Division("A|1;"), (std::vector<std::string>{"A|1", ""}));
    EXPECT_EQ(GameTool::Division(";;"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(GameTool::Division(""), (std::vector<std::string>{""}));
}

// The bounds may come in either order; the smaller can be drawn, the larger cannot, so 2 and 5
// give 2, 3 or 4. With 600 draws over three values, missing one of them by chance is practically
// impossible. Equal bounds leave no such range, and the bound itself comes back.
TEST(GameToolTest, GetRandomIntDrawsBetweenTheSmallerAndTheLarger) {
    Engine engine;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(GameTool::GetRandomInt(5, 2));
        seen.insert(GameTool::GetRandomInt(2, 5));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(GameTool::GetRandomInt(3, 3), 3);
}

// A missing key reads as 0, just as a stored 0 would, so HasKey is what tells them apart. The
// first checks need a store without "Coin".
TEST(GameToolTest, StoreShortcuts) {
    Engine engine;
    EXPECT_FALSE(GameTool::HasKey("Coin"));
    EXPECT_EQ(GameTool::GetInt("Coin"), 0);
    PlayerPrefs::SetInt("Coin", 42);
    EXPECT_TRUE(GameTool::HasKey("Coin"));
    EXPECT_EQ(GameTool::GetInt("Coin"), 42);
}

}  // namespace
