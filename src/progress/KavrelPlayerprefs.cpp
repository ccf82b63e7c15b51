/*
 * Stores arrays as single texts in `PlayerPrefs` and rebuilds them from there, keeping no state of
 * its own. Writing runs through `StoreArray`, which joins the formatted elements and hands the
 * text to `StoreText`; numbers and booleans come back through `ReadArray`, which splits and
 * parses. Each format function has a parser that must accept what it writes, so the two have to
 * change together. Text arrays share the writing path but are only split on reading, and vectors
 * are stored as float arrays.
 */
#include "progress/KavrelPlayerprefs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

#include "config/GameTool.h"
#include "platform/NumberText.h"
#include "platform/Store.h"

namespace {

// Cannot occur in a formatted number or boolean, so these arrays split back exactly where they
// were joined.
constexpr char kNumberSeparator = '|';
constexpr char kLineFeed = '\n';

// A store that raises an error on writing makes the write report false.
bool StoreText(std::string_view key, const std::string& text) {
    try {
        PlayerPrefs::SetString(key, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Puts the separator before each element but the first, so {3, 5, 8} becomes "3|5|8". A trailing
// separator would read back as an extra, empty piece.
template <typename Values, typename Format>
std::string Join(const Values& values, char separator, Format format) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += separator;
        text += format(values[i]);
    }
    return text;
}

template <typename Values, typename Format>
bool StoreArray(std::string_view key, const Values& values, char separator, Format format) {
    // Goes by the number of elements, not by the text: an array holding one empty string is still
    // written.
    if (values.empty()) return false;
    return StoreText(key, Join(values, separator, format));
}

// Splits the stored text at '|' and converts every piece; nothing when the key is missing.
template <typename T, typename Parse>
std::optional<std::vector<T>> ReadArray(std::string_view key, const char* kind, Parse parse) {
    // Lets callers tell a missing key, which takes their default, from a stored text that fails to
    // parse, which throws.
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    std::vector<T> values;
    for (const std::string& piece : GameTool::Split(PlayerPrefs::GetString(key), kNumberSeparator)) {
        std::optional<T> value = parse(piece);
        // One bad piece rejects the whole array: "3|x|8" throws at "x" and the 3 already read is
        // dropped. Callers of the number and boolean getters must be ready for the exception.
        if (!value)
            throw PrefsFormatError("stored key \"" + std::string(key) + "\": \"" + piece + "\" is not " + kind);
        values.push_back(*value);
    }
    return values;
}

// A negative size counts as 0; cast directly to `size_t`, -1 would become an enormous length.
template <typename T>
std::vector<T> Filled(T value, int size) {
    return std::vector<T>(static_cast<size_t>(std::max(size, 0)), value);
}

std::string FormatInt(int32_t value) { return std::to_string(value); }

// Shortest text that reads back as the same float.
std::string FormatFloat(float value) {
    std::array<char, 32> buffer{};
    auto result = number_text::ToChars(buffer.data(), buffer.data() + buffer.size(), value);
    // The length comes from `result.ptr`, so the buffer needs no terminating null.
    return std::string(buffer.data(), result.ptr);
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

// What FormatFloat writes: decimal forms, and "inf" / "nan" for the non-finite values.
std::optional<float> ParseStoredFloat(std::string_view piece) {
    std::string_view text = GameTool::Trim(piece);
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    // The sign of a NaN is not kept: both spellings give the same quiet NaN.
    if (text == "nan" || text == "-nan") return std::numeric_limits<float>::quiet_NaN();
    return GameTool::ParseFloat(text);
}

// Only `text` is lowered, so `word` must be given in lower case. Comparing the sizes first keeps
// `std::equal` from reading past the end of `word`.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               // `std::tolower` is undefined for negative values other than EOF, which a plain
               // `char` above 127 can be; hence the cast.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

std::optional<bool> ParseBool(std::string_view piece) {
    std::string_view text = GameTool::Trim(piece);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    // Other spellings, "1" and "0" among them, are refused, and `ReadArray` turns that into an
    // exception.
    return std::nullopt;
}

}  // namespace

bool KavrelPlayerprefs::SetIntArray(std::string_view key, const std::vector<int32_t>& intArray) {
    // Handled ahead of `StoreArray`, whose own check for emptiness would return false with the old
    // array still stored.
    if (intArray.empty()) {
        PlayerPrefs::DeleteKey(key);
        return false;
    }
    return StoreArray(key, intArray, kNumberSeparator, FormatInt);
}

std::vector<int32_t> KavrelPlayerprefs::GetIntArray(std::string_view key) { return GetIntArray(key, 0, 0); }

std::vector<int32_t> KavrelPlayerprefs::GetIntArray(std::string_view key, int32_t defaultValue, int defaultSize) {
    auto values = ReadArray<int32_t>(key, "a whole number", GameTool::ParseInt);
    // The default stands in only for a missing key and never pads a short array: with a default of
    // 7 and size 3, a missing key gives {7, 7, 7}, but a stored "5" gives {5}.
    return values ? *values : Filled(defaultValue, defaultSize);
}

bool KavrelPlayerprefs::SetFloatArray(std::string_view key, const std::vector<float>& floatArray) {
    return StoreArray(key, floatArray, kNumberSeparator, FormatFloat);
}

std::vector<float> KavrelPlayerprefs::GetFloatArray(std::string_view key) { return GetFloatArray(key, 0.0f, 0); }

std::vector<float> KavrelPlayerprefs::GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
    auto values = ReadArray<float>(key, "a number", ParseStoredFloat);
    return values ? *values : Filled(defaultValue, defaultSize);
}

bool KavrelPlayerprefs::SetBoolArray(std::string_view key, const std::vector<bool>& boolArray) {
    return StoreArray(key, boolArray, kNumberSeparator, FormatBool);
}

std::vector<bool> KavrelPlayerprefs::GetBoolArray(std::string_view key) { return GetBoolArray(key, false, 0); }

std::vector<bool> KavrelPlayerprefs::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
    auto values = ReadArray<bool>(key, "True or False", ParseBool);
    return values ? *values : Filled(defaultValue, defaultSize);
}

// No text may contain `separator`, and the reader must pass the same one: {"a;b", "c"} joined with
// ';' would come back as three texts.
bool KavrelPlayerprefs::SetStringArray(std::string_view key, char separator,
                                       const std::vector<std::string>& stringArray) {
    return StoreArray(key, stringArray, separator, [](const std::string& text) { return text; });
}

bool KavrelPlayerprefs::SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
    return SetStringArray(key, kLineFeed, stringArray);
}

std::vector<std::string> KavrelPlayerprefs::GetStringArray(std::string_view key, char separator) {
    return GetStringArray(key, separator, "", 0);
}

std::vector<std::string> KavrelPlayerprefs::GetStringArray(std::string_view key) {
    return GetStringArray(key, kLineFeed);
}

std::vector<std::string> KavrelPlayerprefs::GetStringArray(std::string_view key, char separator,
                                                           std::string_view defaultValue, int defaultSize) {
    // `ReadArray` is not needed here, as a piece of text has no format to fail; the stored text is
    // split without parsing.
    if (!PlayerPrefs::HasKey(key)) return Filled(std::string(defaultValue), defaultSize);
    return GameTool::Split(PlayerPrefs::GetString(key), separator);
}

std::vector<std::string> KavrelPlayerprefs::GetStringArray(std::string_view key, std::string_view defaultValue,
                                                           int defaultSize) {
    return GetStringArray(key, kLineFeed, defaultValue, defaultSize);
}

// Three elements are always passed, so false here means that the store refused the write. (1.5,
// 0.25, -3.5) is stored as "1.5|0.25|-3.5".
bool KavrelPlayerprefs::SetVector3(std::string_view key, glm::vec3 vector) {
    return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

glm::vec3 KavrelPlayerprefs::GetVector3(std::string_view key) {
    std::vector<float> values = GetFloatArray(key);
    // A missing key arrives here as an empty array. Floats beyond the third are ignored, while a
    // piece that is no number has already thrown in `GetFloatArray`.
    if (values.size() < 3) return glm::vec3(0.0f);
    return glm::vec3(values[0], values[1], values[2]);
}
