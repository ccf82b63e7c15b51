// The array codec: stored texts, round trips, empty arrays and unreadable texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "progress/KavrelPlayerprefs.h"

namespace {

// Checks that arrays saved as separated text under a PlayerPrefs key come back as they went in,
// and pins the exact text in between. A typical test writes through a KavrelPlayerprefs setter,
// looks at the raw string through PlayerPrefs, then reads through the matching getter. Others
// plant the raw string themselves, to reach spellings the setters do not produce. The plain tests
// and the two table-driven suites share this fixture, so an Engine exists before any key is
// touched.
class KavrelPlayerprefsTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so this engine lives for one test
    // only. No test names it, since the PlayerPrefs calls are static.
    Engine engine;
};

// One array and the exact text it must be stored as, checked in both directions.
struct IntArrayCase {
    const char* name;
    std::vector<int32_t> values;
    std::string stored;
};

// Cases are named in the test log by their own name, never by their bytes.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // GoogleTest builds the test's name from this, so it must be unique within its suite and hold
    // no spaces or punctuation.
    return info.param.name;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IntArrayCase.
void PrintTo(const IntArrayCase& c, std::ostream* out) { *out << '"' << c.stored << '"'; }

class IntArrayTest : public KavrelPlayerprefsTest, public testing::WithParamInterface<IntArrayCase> {};

// The raw text is checked between writing and reading; a round trip alone would still pass if both
// directions changed their format together.
TEST_P(IntArrayTest, StoresJoinedTextAndReadsItBack) {
    EXPECT_TRUE(KavrelPlayerprefs::SetIntArray("T1", GetParam().values));
    EXPECT_EQ(PlayerPrefs::GetString("T1"), GetParam().stored);
    EXPECT_EQ(KavrelPlayerprefs::GetIntArray("T1"), GetParam().values);
}

// The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before the
// minus is applied.
INSTANTIATE_TEST_SUITE_P(Cases, IntArrayTest,
                         testing::Values(IntArrayCase{"OneValue", {7}, "7"},
                                         IntArrayCase{"SignedValues", {1, -2, 30}, "1|-2|30"},
                                         IntArrayCase{"IntLimits", {2147483647, -2147483647 - 1},
                                                      "2147483647|-2147483648"}),
                         CaseName<IntArrayCase>);

// For ints an empty array clears the key and the setter returns false. The old {1, 2} is gone, so
// a read with default 5 and count 3 gives three fives.
TEST_F(KavrelPlayerprefsTest, EmptyIntArrayDeletesTheKey) {
    KavrelPlayerprefs::SetIntArray("T1", {1, 2});
    EXPECT_FALSE(KavrelPlayerprefs::SetIntArray("T1", {}));
    EXPECT_FALSE(PlayerPrefs::HasKey("T1"));
    EXPECT_TRUE(KavrelPlayerprefs::GetIntArray("T1").empty());
    EXPECT_EQ(KavrelPlayerprefs::GetIntArray("T1", 5, 3), (std::vector<int32_t>{5, 5, 5}));
}

// Unlike the int setter, these refuse an empty array without touching the key, so one stored
// string can serve all four calls.
TEST_F(KavrelPlayerprefsTest, EmptyArraysOfOtherKindsKeepThePreviousValue) {
    PlayerPrefs::SetString("K", "before");
    EXPECT_FALSE(KavrelPlayerprefs::SetFloatArray("K", {}));
    EXPECT_FALSE(KavrelPlayerprefs::SetBoolArray("K", {}));
    EXPECT_FALSE(KavrelPlayerprefs::SetStringArray("K", {}));
    EXPECT_FALSE(KavrelPlayerprefs::SetStringArray("K", ';', {}));
    EXPECT_EQ(PlayerPrefs::GetString("K"), "before");
}

TEST_F(KavrelPlayerprefsTest, MissingKeysGiveEmptyOrDefaultArrays) {
    EXPECT_TRUE(KavrelPlayerprefs::GetFloatArray("none").empty());
    EXPECT_TRUE(KavrelPlayerprefs::GetBoolArray("none").empty());
    EXPECT_TRUE(KavrelPlayerprefs::GetStringArray("none").empty());
    EXPECT_EQ(KavrelPlayerprefs::GetFloatArray("none", 1.5f, 2), (std::vector<float>{1.5f, 1.5f}));
    EXPECT_EQ(KavrelPlayerprefs::GetBoolArray("none", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(KavrelPlayerprefs::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(KavrelPlayerprefs::GetStringArray("none", ';', "y", 1), (std::vector<std::string>{"y"}));
    // A negative default count gives an empty array.
    EXPECT_TRUE(KavrelPlayerprefs::GetIntArray("none", 1, -4).empty());
}

TEST_F(KavrelPlayerprefsTest, FloatArraysRoundTripExactly) {
    // Includes 0.1, which has no exact binary form, and both ends of the positive float range. The
    // comparison has no tolerance, so the stored text must carry enough digits to restore each
    // value.
    const std::vector<float> values = {0.5f, -2.0f, 10.0f, 0.1f, 1e10f, -3.25e-9f,
                                       std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
    EXPECT_TRUE(KavrelPlayerprefs::SetFloatArray("F", {0.5f, -2.0f, 10.0f}));
    EXPECT_EQ(PlayerPrefs::GetString("F"), "0.5|-2|10");
    KavrelPlayerprefs::SetFloatArray("F", values);
    EXPECT_EQ(KavrelPlayerprefs::GetFloatArray("F"), values);
}

// The elements are checked one by one because NaN never equals itself, so comparing whole vectors
// would fail.
TEST_F(KavrelPlayerprefsTest, NonFiniteFloatsReadBack) {
    const float inf = std::numeric_limits<float>::infinity();
    KavrelPlayerprefs::SetFloatArray("F", {inf, -inf, std::nanf("")});
    std::vector<float> back = KavrelPlayerprefs::GetFloatArray("F");
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], inf);
    EXPECT_EQ(back[1], -inf);
    EXPECT_TRUE(std::isnan(back[2]));
}

// The setter writes "True" and "False", while the getter also takes other letter cases and blanks
// around a word.
TEST_F(KavrelPlayerprefsTest, BoolArrays) {
    EXPECT_TRUE(KavrelPlayerprefs::SetBoolArray("B", {true, false}));
    EXPECT_EQ(PlayerPrefs::GetString("B"), "True|False");
    PlayerPrefs::SetString("B", " true |FALSE|tRuE");
    EXPECT_EQ(KavrelPlayerprefs::GetBoolArray("B"), (std::vector<bool>{true, false, true}));
}

// A separator inside an element is not protected: "b\nc" goes in as one string and comes back as
// two, so three elements become four. Empty pieces are kept, and the default "d" is ignored
// because the key exists.
TEST_F(KavrelPlayerprefsTest, StringArraysSplitAtTheirSeparatorUnescaped) {
    EXPECT_TRUE(KavrelPlayerprefs::SetStringArray("S", {"a", "b\nc", ""}));
    EXPECT_EQ(PlayerPrefs::GetString("S"), "a\nb\nc\n");
    EXPECT_EQ(KavrelPlayerprefs::GetStringArray("S"), (std::vector<std::string>{"a", "b", "c", ""}));
    KavrelPlayerprefs::SetStringArray("S", ';', {"x", "", "y"});
    EXPECT_EQ(PlayerPrefs::GetString("S"), "x;;y");
    EXPECT_EQ(KavrelPlayerprefs::GetStringArray("S", ';'), (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(KavrelPlayerprefs::GetStringArray("S", ';', "d", 5), (std::vector<std::string>{"x", "", "y"}));
}

// A vector is stored as a float array of three. A missing key or only two numbers reads as the
// zero vector, and a fourth number is ignored.
TEST_F(KavrelPlayerprefsTest, Vector3) {
    EXPECT_EQ(KavrelPlayerprefs::GetVector3("V"), glm::vec3(0.0f));
    EXPECT_TRUE(KavrelPlayerprefs::SetVector3("V", {1.0f, 0.0f, -2.5f}));
    EXPECT_EQ(PlayerPrefs::GetString("V"), "1|0|-2.5");
    EXPECT_EQ(KavrelPlayerprefs::GetVector3("V"), glm::vec3(1.0f, 0.0f, -2.5f));
    KavrelPlayerprefs::SetFloatArray("V", {1.0f, 2.0f});
    EXPECT_EQ(KavrelPlayerprefs::GetVector3("V"), glm::vec3(0.0f));
    KavrelPlayerprefs::SetFloatArray("V", {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(KavrelPlayerprefs::GetVector3("V"), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(KavrelPlayerprefsTest, IntPiecesTakeBlanksAndSigns) {
    PlayerPrefs::SetString("T2", " 3 |+4|-0");
    EXPECT_EQ(KavrelPlayerprefs::GetIntArray("T2"), (std::vector<int32_t>{3, 4, 0}));
}

struct BadText {
    const char* name;
    std::string stored;
    int kind;  // 0 int, 1 float, 2 bool
};

// The kind indexes kKinds directly, so a new kind needs its word there as well as a branch in the
// test's switch.
void PrintTo(const BadText& c, std::ostream* out) {
    static const char* const kKinds[] = {"int", "float", "bool"};
    *out << '"' << c.stored << "\" as " << kKinds[c.kind];
}

class UnreadableTextTest : public KavrelPlayerprefsTest, public testing::WithParamInterface<BadText> {};

TEST_P(UnreadableTextTest, RaisesToTheReader) {
    PlayerPrefs::SetString("K", GetParam().stored);
    switch (GetParam().kind) {
        case 0: EXPECT_THROW(KavrelPlayerprefs::GetIntArray("K"), PrefsFormatError); break;
        case 1: EXPECT_THROW(KavrelPlayerprefs::GetFloatArray("K"), PrefsFormatError); break;
        // The default and count are passed to show that they stand in only for a missing key, not
        // for text that cannot be read.
        default: EXPECT_THROW(KavrelPlayerprefs::GetBoolArray("K", true, 2), PrefsFormatError); break;
    }
}

// Numbers are not bent to fit: 1.5 is not truncated and 99999999999 does not stop at the int
// limit. An empty piece, kept in string arrays, is an error among ints.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableTextTest,
                         testing::Values(BadText{"EmptyInts", "", 0}, BadText{"LetterAmongInts", "1|x", 0},
                                         BadText{"FractionAsInt", "1.5", 0}, BadText{"EmptyPieceAmongInts", "1||2", 0},
                                         BadText{"IntPastTheRange", "99999999999", 0},
                                         BadText{"EmptyFloats", "", 1}, BadText{"LetterAmongFloats", "1|a", 1},
                                         BadText{"EmptyBools", "", 2}, BadText{"WordAmongBools", "True|yes", 2},
                                         BadText{"DigitAsBool", "1", 2}),
                         CaseName<BadText>);

}  // namespace
