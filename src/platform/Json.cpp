/*
 * Builds JSON text by joining strings. Values are first encoded by JsonQuote, JsonNumber or
 * JsonStringArray; JsonObject then quotes the names and inserts those finished values as they are.
 */
#include "platform/Json.h"

#include <cmath>
#include <cstdio>

std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, UTF-8 bytes would be negative and fall under the control-character
        // test below.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;  // UTF-8 passes through
                }
        }
    }
    return out + "\"";
}

std::string JsonNumber(double value) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) return "null";
    // Whole values stay exact: 1200000 prints in full, where %.6g would give 1.2e+06. The bound
    // also keeps the cast in range.
    if (value == std::floor(value) && std::abs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    return buf;
}

std::string JsonStringArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + JsonQuote(items[i]);
    return out + "]";
}

std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& fields, bool pretty) {
    std::string out = "{";
    for (size_t i = 0; i < fields.size(); ++i) {
        out += i ? "," : "";
        out += pretty ? "\n  " : (i ? " " : "");
        out += JsonQuote(fields[i].first) + ": " + fields[i].second;
    }
    return out + (pretty ? "\n}" : "}");
}
