/*
 * Turns cell and setting text into numbers and pieces, and forwards random numbers, asset
 * unloading and stored integers to the platform layer. Both number parsers follow one path: trim
 * blanks, drop a plus sign, convert, and accept the result only if the whole text was consumed.
 * The throwing forms wrap the optional ones, so both accept exactly the same texts. Nothing here
 * keeps state between calls.
 */
#include "config/GameTool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "config/ConfigError.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Store.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Drops one leading sign; from_chars takes '-' but not '+'.
std::string_view SkipPlus(std::string_view text) {
    return (!text.empty() && text.front() == '+') ? text.substr(1) : text;
}

size_t CountDigits(std::string_view text, size_t from) {
    size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - from;
}

// Digits, an optional "." fraction and an optional exponent, with at least one digit
// in the mantissa. from_chars alone would also take "inf", "nan" and hex forms.
bool IsDecimalFloat(std::string_view text) {
    // Only '-' is looked for, because the caller has already removed a '+'. Traced for "-1.5e3":
    // pos goes 1, 2 after the "1", 4 after ".5", 5 after the 'e' and 6 at the end, which equals
    // the size.
    size_t pos = (!text.empty() && text.front() == '-') ? 1 : 0;
    size_t mantissaDigits = CountDigits(text, pos);
    pos += mantissaDigits;
    if (pos < text.size() && text[pos] == '.') {
        size_t fraction = CountDigits(text, pos + 1);
        mantissaDigits += fraction;
        pos += 1 + fraction;
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, while "." and "-" stop
    // here.
    if (mantissaDigits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        size_t exponentDigits = CountDigits(text, pos);
        if (exponentDigits == 0) return false;
        pos += exponentDigits;
    }
    return pos == text.size();
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

int GameTool::GetRandomInt(int num1, int num2) {
    // Sorting the bounds lets callers pass them in either order.
    return Random::Range(std::min(num1, num2), std::max(num1, num2));
}

void GameTool::ClearMemory() { Resources::UnloadUnusedAssets(); }

std::vector<std::string> GameTool::Division(std::string_view str) { return Split(str, ';'); }

bool GameTool::HasKey(std::string_view KeyName) { return PlayerPrefs::HasKey(KeyName); }

int GameTool::GetInt(std::string_view KeyName) { return PlayerPrefs::GetInt(KeyName); }

int32_t GameTool::IntNum(std::string_view key) {
    if (auto value = ParseInt(key)) return *value;
    throw ConfigError("", 0, "", Quoted(key) + " is not a whole number");
}

float GameTool::FloatNum(std::string_view key) {
    if (auto value = ParseFloat(key)) return *value;
    throw ConfigError("", 0, "", Quoted(key) + " is not a number");
}

std::optional<int32_t> GameTool::ParseInt(std::string_view text) {
    std::string_view number = Trim(text);
    std::string_view digits = SkipPlus(number);
    // A second sign ("+-5") would otherwise slip through to from_chars.
    if (digits.size() != number.size() && !digits.empty() && !IsDigit(digits.front())) return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses "12a" and "3.0", where from_chars succeeds but stops early; the error
    // code covers empty text and overflow such as "2147483648".
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<float> GameTool::ParseFloat(std::string_view text) {
    std::string_view number = Trim(text);
    std::string_view body = SkipPlus(number);
    // IsDecimalFloat accepts a leading '-', so "+-5" has to be refused before it; "++5" fails
    // there by itself.
    if (body.size() != number.size() && !body.empty() && body.front() == '-') return std::nullopt;
    if (!IsDecimalFloat(body)) return std::nullopt;
    float value = 0.0f;
    auto [end, error] = number_text::FromChars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string> GameTool::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t pos = text.find(separator); pos != std::string_view::npos; pos = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    // The rest is added even when empty, so "a;" gives "a" and "", and the result has at least one
    // piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string_view GameTool::Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    // The result is a view into the caller's text and must not outlive it.
    return text.substr(begin, end - begin);
}
