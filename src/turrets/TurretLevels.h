// The level rows of the six turret kinds as turrets and panels read them. A level that
// has no row in its kind's table (a stored level above the last row) reads as the last
// row, the highest level; a turret at the last row cannot be upgraded further.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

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
    return FindRecord(records, level + 1) != nullptr;
}

// The level row of turret kind `kind` (1 to 6) at `level`, the last row when that level
// has none; Extra2 reads 0 for the kinds whose table has no such column. None for
// another kind or an empty table.
std::optional<TurretLevelRow2> RowOf(int kind, int level);
// True when a turret of `kind` at `level` is at the last row of its table (or the table is empty).
bool AtLastLevel(int kind, int level);

}  // namespace turret_levels
