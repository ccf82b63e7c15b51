// Real numbers to text and back, as std::to_chars and std::from_chars do them (the C
// locale's decimal point, the shortest text that reads back as the same value, no
// leading blanks or '+'), also where the standard library has only their integer forms:
// there they are built on snprintf and strtod. Code that reads or writes a float or a
// double as text calls these; integers keep std::from_chars.
#pragma once
#include <charconv>
#include <system_error>

namespace number_text {

// The shortest decimal text that reads back as `value`, into [first, last).
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
// Reads a decimal or exponent number ("inf" and "nan" too) from the start of [first,
// last); on failure `value` is left as it was.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);

// The forms built on snprintf and strtod, which the ones above use where the standard
// library lacks its own; kept apart so that they can be checked against it.
namespace portable {
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
}  // namespace portable

}  // namespace number_text
