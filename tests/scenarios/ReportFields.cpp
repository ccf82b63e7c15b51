/*
 * Splits a JSON object's text at its outer commas into name and value texts, without interpreting
 * the values. Parse does the splitting, and the other methods work on the resulting ordered list:
 * Without copies it less one name, Json prints it in a form Parse reads back, and Differences
 * compares two lists by name.
 */
#include "ReportFields.h"

#include <cctype>

namespace {

std::string Trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// The pieces of the object's body between the commas that stand outside strings and
// nested arrays or objects.
std::vector<std::string> TopLevelPieces(const std::string& json) {
    // Starts with one piece, so even empty text or "{}" yields an empty piece, which Parse drops.
    std::vector<std::string> pieces(1);
    int depth = 0;
    bool inString = false;
    for (size_t pos = 0; pos < json.size(); ++pos) {
        char c = json[pos];
        if (inString) {
            // Takes the escaped character along with its backslash, so \" does not end the string.
            if (c == '\\' && pos + 1 < json.size()) {
                pieces.back() += c;
                c = json[++pos];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // The outermost brackets are left out; nested ones stay in the value.
            if (++depth == 1) continue;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) continue;
        } else if (c == ',' && depth == 1) {
            pieces.emplace_back();
            continue;
        }
        if (depth >= 1) pieces.back() += c;
    }
    return pieces;
}

}  // namespace

ReportFields ReportFields::Parse(const std::string& json) {
    ReportFields report;
    for (const std::string& piece : TopLevelPieces(json)) {
        std::string field = Trimmed(piece);
        // The colon must follow the closing quote directly: "a": [1, 2] gives a and [1, 2], while
        // a piece with a space before the colon is skipped.
        size_t nameEnd = field.find("\":");
        if (field.size() < 2 || field.front() != '"' || nameEnd == std::string::npos) continue;
        report.fields_.emplace_back(field.substr(1, nameEnd - 1), Trimmed(field.substr(nameEnd + 2)));
    }
    return report;
}

ReportFields ReportFields::Without(const std::string& name) const {
    ReportFields rest;
    for (const auto& field : fields_)
        if (field.first != name) rest.fields_.push_back(field);
    return rest;
}

std::string ReportFields::Json() const {
    std::string out = "{";
    for (size_t n = 0; n < fields_.size(); ++n)
        out += std::string(n ? "," : "") + "\n  \"" + fields_[n].first + "\": " + fields_[n].second;
    return out + "\n}\n";
}

std::string ReportFields::Differences(const ReportFields& got) const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        const std::string* other = got.Find(name);
        // Values compare as text, so 1 and 1.0 differ; field order does not count.
        if (!other)
            out += "  " + name + ": expected " + value + ", the report has no such field\n";
        else if (*other != value)
            out += "  " + name + ": expected " + value + ", got " + *other + "\n";
    }
    for (const auto& [name, value] : got.fields_)
        if (!Find(name)) out += "  " + name + ": not expected, got " + value + "\n";
    return out;
}

const std::string* ReportFields::Find(const std::string& name) const {
    for (const auto& field : fields_)
        if (field.first == name) return &field.second;
    // Null marks an absent field, as distinct from one with an empty value.
    return nullptr;
}
