// The level rows of the six turret kinds as turrets and panels read them. A level that
// has no row in its kind's table (a stored level above the last row) reads as the last
// row, the highest level; a turret at the last row cannot be upgraded further. A stored
// level below 1 (a hand edit) counts as level 1.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "config/TableConverter.h"
#include "config/TurretRecords.h"

namespace turret_levels {

// Highest level that has a row; 0 for an empty table.
template <typename R>
int32_t LastLevel(const RecordMap<R>& records) {
    int32_t last = 0;
    for (const auto& [id, row] : records) last = std::max(last, id);
    return last;
}

// The row of `level`, else the last row; null only when the table is empty.
template <typename R>
std::shared_ptr<const R> RowOrLast(const RecordMap<R>& records, int level) {
    if (auto row = FindRecord(records, level)) return row;
    return FindRecord(records, LastLevel(records));
}

// True when the table has a row for the level after `level`.
template <typename R>
bool HasNextLevel(const RecordMap<R>& records, int level) {
    return level < std::numeric_limits<int>::max() && FindRecord(records, level + 1) != nullptr;
}

// Gold of the rows 1 .. level, the last row standing in for every level without a row.
template <typename R>
int64_t PaidUpTo(const RecordMap<R>& records, int level) {
    const int32_t last = LastLevel(records);
    int64_t sum = 0;
    for (int id = 1; id <= level && id <= last; ++id) sum += RowOrLast(records, id)->Gold;
    if (level > last && last > 0) sum += (static_cast<int64_t>(level) - last) * FindRecord(records, last)->Gold;
    return sum;
}

// What a sale gives back for upgrades that cost `paid` in all: 60 %, in double
// precision, truncated toward zero.
inline int64_t SaleCredit(int64_t paid) { return static_cast<int64_t>(static_cast<double>(paid) * 0.6); }

// The level stored under a turret's level key (its object's name): 1 when the key is
// absent, and 1 when it holds a level below 1, told once by a warning naming the key.
// The store keeps what it holds.
int StoredLevel(std::string_view levelKey);

// The level row of turret kind `kind` (1 to 6) at `level`, the last row when that level
// has none; Extra2 reads 0 for the kinds whose table has no such column. None for
// another kind or an empty table.
std::optional<TurretLevelRow2> RowOf(int kind, int level);
// What selling a turret of `kind` (1 to 6) at `level` pays, saturated to the int
// range; 0 for another kind or an empty table.
int SaleValue(int kind, int level);
// True when a turret of `kind` at `level` is at the last row of its table (or the table is empty).
bool AtLastLevel(int kind, int level);

}  // namespace turret_levels
