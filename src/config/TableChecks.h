// What makes a table the game cannot play although every cell is a number: a table
// without rows, a level whose waves never end or cannot be held, enemies without hit
// points. Each is a ConfigError located at its cell, so a battle refuses such a table
// as it refuses a cell that is no number. A turret row whose radius is no radius is
// only warned about: the turret keeps its template's radius.
#pragma once
#include <cstdint>
#include <string_view>

#include "config/LevelDataCsv.h"
#include "config/RawTable.h"

namespace table_checks {

// A level has one wave at least and one per wave column at most.
inline constexpr int32_t kMaxWaves = 10;
// Enemies take the strength factor as the nearest whole number, which must be 1 or
// more to leave them hit points. The top keeps the enemies' hit points and blows
// (template values times the factor) within what they can hold.
inline constexpr float kMinProperty = 0.5f;
inline constexpr float kMaxProperty = 1'000'000.0f;
// The most enemies the waves of one level release, 1000 on each side: a level ends
// only when all of them are gone, so this is also the most a battle holds at once.
// The game is measured with crowds of this size; 400,000 would take about 20 GB.
inline constexpr int64_t kMaxEnemiesPerLevel = 4000;
// Every spawn order releases its count on each of the four sides.
inline constexpr int64_t kSides = 4;

// ConfigError, naming the first data line, for a table without data rows.
void RequireRows(const RawTable& table);
// ConfigError for the first cell of the level that the game cannot play.
void CheckLevel(const RawTable& table, std::string_view rowKey, const LevelDataCsv& level);
// One warning naming the cell when `radius` (of column `column`) is 0 or below.
void WarnIfNoRadius(const RawTable& table, std::string_view rowKey, std::string_view column, float radius);

}  // namespace table_checks
