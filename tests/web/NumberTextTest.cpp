// The snprintf/strtod forms of the number-text helper, which the web build uses, must
// write and read exactly what the standard library's to_chars and from_chars do here.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/NumberText.h"

namespace {

// The text that the portable writer makes of a value. Neither writer ends its text with a NUL, so
// the string is cut at the returned end pointer.
template <typename Real>
std::string Portable(Real value) {
    char text[64];
    auto [end, ec] = number_text::portable::ToChars(text, text + sizeof text, value);
    EXPECT_EQ(ec, std::errc());
    return std::string(text, end);
}

template <typename Real>
std::string Standard(Real value) {
    // The shortest text of a double that reads back exactly takes at most 24 characters, so 64
    // always suffice and the error code needs no check here.
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

template <typename Real>
std::vector<Real> Samples() {
    using Limits = std::numeric_limits<Real>;
    // Besides the limits and both zeros, these values lie about where the shortest form changes
    // its notation: 100 stays "100", since "1e+02" is longer, while 1e-4 becomes "1e-04", since
    // "0.0001" is longer.
    std::vector<Real> values{0,   -Real(0), 1,   -2.5, 10,    100,   1500,   Real(0.1), Real(0.3),
                             12.5, Real(1) / 3, Real(1e-4), Real(1e-5), Real(123e-7), Real(1e20),
                             Limits::max(), Limits::lowest(), Limits::min(), Limits::denorm_min(),
                             Limits::epsilon(), Limits::infinity(), -Limits::infinity()};
    // Values from every part of the range, drawn from their bit patterns.
    using Bits = std::conditional_t<sizeof(Real) == 8, uint64_t, uint32_t>;
    // The fixed seed draws the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(17);
    while (values.size() < 20000) {
        // For a float the cast keeps the low 32 bits of the 64-bit draw.
        const Real value = std::bit_cast<Real>(static_cast<Bits>(random()));
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

TEST(NumberText, WritesTheShortestTextAsTheStandardLibraryDoes) {
    for (double value : Samples<double>()) ASSERT_EQ(Portable(value), Standard(value)) << "double " << Standard(value);
    for (float value : Samples<float>()) ASSERT_EQ(Portable(value), Standard(value)) << "float " << Standard(value);
}

TEST(NumberText, ReportsATooShortBuffer) {
    // "12.5" needs four characters, one more than there is room for.
    char text[3];
    EXPECT_EQ(number_text::portable::ToChars(text, text + sizeof text, 12.5).ec, std::errc::value_too_large);
}

template <typename Real>
void ExpectSameReading(const std::string& text) {
    // from_chars leaves its target alone when it fails, so the odd starting value shows whether
    // the portable reader does too.
    Real portable = -7, standard = -7;
    const char* first = text.data();
    const char* last = first + text.size();
    auto mine = number_text::portable::FromChars(first, last, portable);
    auto theirs = std::from_chars(first, last, standard);
    EXPECT_EQ(mine.ec, theirs.ec) << '"' << text << '"';
    EXPECT_EQ(mine.ptr - first, theirs.ptr - first) << '"' << text << '"';
    // A NaN equals nothing, itself included, so it needs its own check.
    if (std::isnan(standard))
        EXPECT_TRUE(std::isnan(portable)) << '"' << text << '"';
    else
        EXPECT_EQ(portable, standard) << '"' << text << '"';
}

// What the scenario scripts, command line and tables hand over, and what they must refuse.
TEST(NumberText, ReadsAndRefusesWhatTheStandardLibraryDoes) {
    // Some texts are read in part: "12.5px" stops at the p, "1e" after the 1 and "0x10" after the
    // 0. " 1" and "+1" are refused, though strtod alone would take them. "3.4e39" and "1e-46" are
    // out of range for a float but not for a double.
    const std::vector<std::string> texts{
        "1.5",   "-2e3", "0.016666666666666666", "12.5px", "2.5abc", ".5",    "5.",     "1e",    "1e+",
        "1E-2",  "0x10", "007",  "inf",  "-Infinity", "INF", "nan",    "-nan",  "infinit", " 1",
        "+1",    "",     ".",    "-",    "e5",   "1e400", "-1e400", "1e-400", "1e-310", "3.4e39", "1e-46",
    };
    for (const std::string& text : texts) {
        ExpectSameReading<double>(text);
        ExpectSameReading<float>(text);
    }
}

TEST(NumberText, ReadsBackEveryTextItWrites) {
    for (double value : Samples<double>()) {
        const std::string text = Portable(value);
        double back = 0;
        number_text::portable::FromChars(text.data(), text.data() + text.size(), back);
        // Comparing bits tells -0 from 0, which == would not.
        ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(value)) << text;
    }
}

}  // namespace
