// Names for parameterised cases whose parameter is a text, such as a cell: the text
// spelled out with letters, digits and words for everything else (" 12 " reads
// "Blank12Blank"), after the case's index so that names stay unique. Names made of the
// parameter's bytes would change between builds and are unreadable in a test listing.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace case_name {

inline std::string Spelled(std::string_view text) {
    if (text.empty()) return "Empty";
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')) {
            out += c;
            continue;
        }
        switch (c) {
            case ' ': out += "Blank"; break;
            case '\t': out += "Tab"; break;
            case '\r': out += "Cr"; break;
            case '\n': out += "Lf"; break;
            case '.': out += "Point"; break;
            case ',': out += "Comma"; break;
            case '+': out += "Plus"; break;
            case '-': out += "Minus"; break;
            default: {
                char hex[8];
                std::snprintf(hex, sizeof hex, "X%02X", byte);
                out += hex;
            }
        }
    }
    return out;
}

// "3_Tab3Cr" for case 3 with the text "\t3\r".
inline std::string Of(size_t index, std::string_view text) { return std::to_string(index) + "_" + Spelled(text); }

}  // namespace case_name
