/*
 * Converts floating-point numbers to text and back with '.' as the decimal point. The entry points
 * forward to the standard library where it announces floating-point support, and otherwise to the
 * portable pair, which is built either way. Portable writing prints with rising precision and
 * parses each attempt until the value comes back, so it relies on portable reading. Portable
 * reading first measures how much of the range is a number, then gives strtod or strtof a copy of
 * just that part.
 */
#include "platform/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace number_text {

#if defined(__cpp_lib_to_chars)

std::to_chars_result ToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

#else

std::to_chars_result ToChars(char* first, char* last, double value) { return portable::ToChars(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, float value) { return portable::ToChars(first, last, value); }
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return portable::FromChars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return portable::FromChars(first, last, value);
}

#endif

namespace {

// The printf family writes the decimal point of the current locale; the text written
// here always has '.', as std::to_chars does.
void UseDecimalPoint(char* text) {
    const char* point = std::localeconv()->decimal_point;
    if (point[0] == '.' || point[0] == '\0' || point[1] != '\0') return;
    // One replacement is enough: the formats used here print at most one point and no digit
    // grouping.
    if (char* found = std::strchr(text, point[0])) *found = '.';
}

// Writes no terminating zero. When the text does not fit, nothing is written and the result points
// at last.
std::to_chars_result CopyOut(char* first, char* last, const char* text) {
    const std::size_t length = std::strlen(text);
    if (static_cast<std::size_t>(last - first) < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, std::errc()};
}

// Like std::to_chars: the fewest significant digits that read back as the value, written
// in fixed or exponent form, whichever is shorter (fixed on a tie).
template <typename Real, typename Parse>
std::to_chars_result Shortest(char* first, char* last, Real value, int mostDigits, Parse parse) {
    // NaN must leave before the loop, as it never compares equal to itself; infinity must too, as
    // its text has no 'e' for the exponent search below.
    if (std::isnan(value)) return CopyOut(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return CopyOut(first, last, value < 0 ? "-inf" : "inf");
    char exponentForm[64];
    int digits = 1;
    // The last precision is not tried here: mostDigits is enough for any value of the type, so
    // running out simply leaves digits there.
    for (; digits < mostDigits; ++digits) {
        // The precision counts digits after the point, hence one less than the significant digits.
        std::snprintf(exponentForm, sizeof exponentForm, "%.*e", digits - 1, static_cast<double>(value));
        UseDecimalPoint(exponentForm);
        Real back{};
        if (parse(exponentForm, exponentForm + std::strlen(exponentForm), back).ec == std::errc() && back == value)
            break;
    }
    // Needed when the loop ran out: the buffer then still holds the text with one digit fewer.
    std::snprintf(exponentForm, sizeof exponentForm, "%.*e", digits - 1, static_cast<double>(value));
    UseDecimalPoint(exponentForm);
    // For 1234.5 the loop ends at 5 digits with 1.2345e+03, so the exponent is 3 and the fixed
    // form gets 5 - 1 - 3 = 1 decimal. "1234.5" is shorter and wins, while 100000 becomes "1e+05".
    const int exponent = std::atoi(std::strchr(exponentForm, 'e') + 1);
    // Room for the longest case: a tiny double such as -5e-324 takes 324 decimals.
    char fixedForm[400];
    std::snprintf(fixedForm, sizeof fixedForm, "%.*f", std::max(0, digits - 1 - exponent), static_cast<double>(value));
    UseDecimalPoint(fixedForm);
    return CopyOut(first, last, std::strlen(fixedForm) <= std::strlen(exponentForm) ? fixedForm : exponentForm);
}

bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '.'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// How much of [first, last) is a number in the form std::from_chars reads by default: an
// optional '-', then digits with at most one '.', then an optional exponent; or inf,
// infinity or nan (with an optional "(chars)"), in any case.
std::size_t NumberLength(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    auto has = [&](const char* word) {
        const std::size_t n = std::strlen(word);
        if (static_cast<std::size_t>(last - p) < n) return false;
        // Setting bit 0x20 lowers an ASCII letter, so the words passed in must be lower case.
        for (std::size_t i = 0; i < n; ++i)
            if ((p[i] | 0x20) != word[i]) return false;
        return true;
    };
    // Tested before "inf", which would otherwise match and leave "inity" unread.
    if (has("infinity")) return static_cast<std::size_t>(p + 8 - first);
    if (has("inf")) return static_cast<std::size_t>(p + 3 - first);
    if (has("nan")) return static_cast<std::size_t>(p + 3 - first);
    if (p == last || !StartsNumber(*p)) return 0;
    bool anyDigit = false;
    while (p != last && IsDigit(*p)) ++p, anyDigit = true;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) ++p, anyDigit = true;
    }
    // A lone "." or "-." is no number.
    if (!anyDigit) return 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        // An exponent counts only with a digit in it: "1e+" gives length 1, the "1" alone.
        if (e != last && IsDigit(*e)) {
            while (e != last && IsDigit(*e)) ++e;
            p = e;
        }
    }
    return static_cast<std::size_t>(p - first);
}

// strtod reads the current locale's decimal point; the text is given to it with that one.
template <typename Real, typename Convert>
std::from_chars_result Parse(const char* first, const char* last, Real& value, Convert convert) {
    const std::size_t length = NumberLength(first, last);
    if (length == 0) return {first, std::errc::invalid_argument};
    // The copy supplies the terminator strtod needs and stops it from reading further: of "0x10"
    // it sees only "0".
    std::string text(first, length);
    const char point = std::localeconv()->decimal_point[0];
    if (point != '.' && point != '\0')
        if (auto dot = text.find('.'); dot != std::string::npos) text[dot] = point;
    // A successful conversion does not reset errno, so an older ERANGE would be mistaken for this
    // one.
    errno = 0;
    char* end = nullptr;
    const Real read = convert(text.c_str(), &end);
    // ERANGE may also accompany a usable subnormal result, so only infinity or zero counts as
    // failure; value then stays unchanged.
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return {first + length, std::errc::result_out_of_range};
    value = read;
    return {first + length, std::errc()};
}

}  // namespace

namespace portable {

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value, [](const char* text, char** end) { return std::strtod(text, end); });
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    // Reading straight to float avoids rounding twice, first to double and then to float.
    return Parse(first, last, value, [](const char* text, char** end) { return std::strtof(text, end); });
}

std::to_chars_result ToChars(char* first, char* last, double value) {
    // 17 significant digits identify every double, as 9 do every float. The call inside finds the
    // portable FromChars, not the outer one.
    return Shortest(first, last, value, 17, [](const char* a, const char* b, double& v) { return FromChars(a, b, v); });
}

std::to_chars_result ToChars(char* first, char* last, float value) {
    return Shortest(first, last, value, 9, [](const char* a, const char* b, float& v) { return FromChars(a, b, v); });
}

}  // namespace portable

}  // namespace number_text
