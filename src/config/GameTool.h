// Small static helpers of the configuration code: the two number parsers every table
// conversion uses (IntNum, FloatNum), text splitting and trimming, and thin shortcuts
// to the random generator and the stored-settings store.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameTool {
public:
    // Uniform in [min, max) of the two arguments; equal arguments give that value.
    static int GetRandomInt(int num1, int num2);
    // Lets the engine drop assets nothing refers to any more.
    static void ClearMemory();
    // `str` split at every ';', empty pieces kept ("" gives one empty piece).
    static std::vector<std::string> Division(std::string_view str);
    static bool HasKey(std::string_view KeyName);
    // The stored integer, 0 when the key is missing.
    static int GetInt(std::string_view KeyName);

    // A 32-bit decimal integer: optional blanks around, optional sign, digits.
    // Anything else (empty, decimal point, letters, overflow) throws ConfigError.
    static int32_t IntNum(std::string_view key);
    // A float: optional blanks and sign, digits with an optional "." fraction and an
    // optional exponent. Anything else, or a value beyond float range, throws ConfigError.
    static float FloatNum(std::string_view key);

    // The same parsers without the error: nothing when the text is not such a number.
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

    // `text` split at every `separator`, empty pieces kept.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // `text` without the blanks (space, tab, CR, LF, VT, FF) at both ends.
    static std::string_view Trim(std::string_view text);
};
