// The top-level fields of a headless report, each kept as its JSON text, so that two
// reports can be compared field by field and a difference named.
#pragma once
#include <string>
#include <utility>
#include <vector>

class ReportFields {
public:
    // The fields of a JSON object text, in order; a value is kept as written (a string
    // with its quotes). Commas and colons inside strings and arrays are not separators.
    static ReportFields Parse(const std::string& json);

    ReportFields Without(const std::string& name) const;
    // The fields as a report prints them: one a line.
    std::string Json() const;
    // One line per field that differs from `got`: changed, missing or new; "" when equal.
    std::string Differences(const ReportFields& got) const;

private:
    const std::string* Find(const std::string& name) const;

    std::vector<std::pair<std::string, std::string>> fields_;
};
