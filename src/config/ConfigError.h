// The one error raised for bad configuration data: a missing resource text, a line
// with too few fields, a table without "Index", a cell that is not a number. The
// message names the resource, the line (1 = first line of the file) and the column,
// so whoever edits the tables can go straight to the faulty cell. In the message
// (what()) control bytes read as \xNN; the parts keep the text as it was.
#pragma once
#include <stdexcept>
#include <string>

class ConfigError : public std::runtime_error {
public:
    // `line` 0 and an empty `column` mean "not tied to a line" or "to a column".
    ConfigError(std::string resource, int line, std::string column, std::string problem);

    // The same fault, located in a file; used when a value parser's error is caught
    // by the reader of a table, which knows where the value came from.
    ConfigError Located(std::string resource, int line, std::string column) const;

    const std::string& resource() const { return resource_; }
    int line() const { return line_; }
    const std::string& column() const { return column_; }
    const std::string& problem() const { return problem_; }

private:
    std::string resource_;
    int line_;
    std::string column_;
    std::string problem_;
};
