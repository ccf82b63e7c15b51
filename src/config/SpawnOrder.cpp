/*
 * Reads one "code|count" text by cutting it at the bars and requiring the whole trimmed count to
 * be a number.
 */
#include "config/SpawnOrder.h"

#include <charconv>

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<SpawnOrder> ParseSpawnOrder(std::string_view text) {
    size_t bar = text.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    std::string_view count = text.substr(bar + 1);
    // For "7| 12 |x" this leaves "12"; without a second bar, find gives npos and substr takes
    // everything.
    count = Trimmed(count.substr(0, count.find('|')));
    if (!count.empty() && count.front() == '+') count.remove_prefix(1);
    int32_t num = 0;
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), num);
    if (count.empty() || error != std::errc{} || end != count.data() + count.size()) return std::nullopt;
    // The code is returned untrimmed, and zero or negative counts pass through.
    return SpawnOrder{text.substr(0, bar), num};
}
