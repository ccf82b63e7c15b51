#include "config/ConfigError.h"

#include <utility>

namespace {

std::string Describe(const std::string& resource, int line, const std::string& column,
                     const std::string& problem) {
    std::string where = resource.empty() ? "configuration" : resource;
    if (line > 0) where += ", line " + std::to_string(line);
    if (!column.empty()) where += ", column \"" + column + "\"";
    return where + ": " + problem;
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
