#include "config/ConfigError.h"

#include <cstdio>
#include <utility>

namespace {

// Control bytes as \xNN, so that a NUL byte in a cell does not cut the message short
// wherever it is printed as a C string, and a line feed does not break a log line.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
            continue;
        }
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        out += escape;
    }
    return out;
}

std::string Describe(const std::string& resource, int line, const std::string& column, const std::string& problem) {
    std::string where = resource.empty() ? "configuration" : resource;
    if (line > 0) where += ", line " + std::to_string(line);
    if (!column.empty()) where += ", column \"" + column + "\"";
    return Escaped(where + ": " + problem);
}

}  // namespace

ConfigError::ConfigError(std::string resource, int line, std::string column, std::string problem)
    : std::runtime_error(Describe(resource, line, column, problem)),
      resource_(std::move(resource)),
      line_(line),
      column_(std::move(column)),
      problem_(std::move(problem)) {}

ConfigError ConfigError::Located(std::string resource, int line, std::string column) const {
    return ConfigError(std::move(resource), line, std::move(column), problem_);
}
