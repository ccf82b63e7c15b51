// Minimal JSON text helpers for reports (escaping, numbers, arrays of texts).
#pragma once
#include <string>
#include <string_view>
#include <vector>

std::string JsonQuote(std::string_view text);
std::string JsonNumber(double value);
std::string JsonStringArray(const std::vector<std::string>& items);
// An object from already-encoded values: {"name": value, ...} in the given order.
std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& fields, bool pretty = false);
