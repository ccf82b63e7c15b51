/*
 * Checks converted level and turret rows against what a battle can play. Refusals throw a
 * ConfigError located through the raw table, whereas a useless radius only logs a warning. A
 * level's wave count is checked first, because the enemy count uses it to index the wave columns.
 */
#include "config/TableChecks.h"

#include <array>
#include <charconv>
#include <string>

#include "config/ConfigError.h"
#include "config/GameTool.h"
#include "config/SpawnOrder.h"
#include "platform/Debug.h"

namespace table_checks {

namespace {

// Wave n is entry n - 1, so the order here must match the wave numbers used in the "D" column
// names of errors.
constexpr std::array<std::string LevelDataCsv::*, kMaxWaves> kWaves = {
    &LevelDataCsv::D1, &LevelDataCsv::D2, &LevelDataCsv::D3, &LevelDataCsv::D4, &LevelDataCsv::D5,
    &LevelDataCsv::D6, &LevelDataCsv::D7, &LevelDataCsv::D8, &LevelDataCsv::D9, &LevelDataCsv::D10,
};

// The shortest text that reads back as the same float.
std::string Number(float value) {
    // to_chars writes no terminator, so the string is built from the returned end pointer.
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

[[noreturn]] void Refuse(const RawTable& table, std::string_view rowKey, std::string_view column,
                         const std::string& problem) {
    throw ConfigError(table.resource, table.LineOf(rowKey), std::string(column), problem);
}

void CheckWaveCount(const RawTable& table, std::string_view rowKey, int32_t sum) {
    if (sum >= 1 && sum <= kMaxWaves) return;
    Refuse(table, rowKey, "Sum",
           std::to_string(sum) + " waves: a level has 1 to " + std::to_string(kMaxWaves) + " (one per wave column)");
}

void CheckStrength(const RawTable& table, std::string_view rowKey, float property) {
    // Written as a positive range test so that NaN, which fails every comparison, is refused too.
    if (property >= kMinProperty && property <= kMaxProperty) return;
    Refuse(table, rowKey, "Property",
           Number(property) + " is no strength factor the enemies can take: it must be from " + Number(kMinProperty) +
               " (enemies take the nearest whole number, and need 1 or more) to " + Number(kMaxProperty));
}

// The waves are counted in order, so the cell named is the one where the level grows
// past what a battle holds.
void CheckEnemyCount(const RawTable& table, std::string_view rowKey, const LevelDataCsv& level) {
    int64_t enemies = 0;
    for (int32_t wave = 1; wave <= level.Sum; ++wave) {
        const std::string& cell = level.*kWaves[static_cast<size_t>(wave - 1)];
        // A wave that spawns nothing adds no enemies, whatever else its cell contains.
        if (cell.find("null") != std::string::npos) continue;
        for (const std::string& text : GameTool::Division(cell)) {
            std::optional<SpawnOrder> order = ParseSpawnOrder(text);
            // Texts that are no order and counts of 0 or below add nothing. kSides is 64 bits
            // wide, so even a count of 2147483647 multiplies without overflow.
            if (order && order->count > 0) enemies += kSides * order->count;
            // Tested after each order, so the sum stops growing at the first excess: counts adding
            // up to 1000 give 4000 and pass, one more gives 4004 and is refused.
            if (enemies <= kMaxEnemiesPerLevel) continue;
            Refuse(table, rowKey, "D" + std::to_string(wave),
                   "the level's waves release " + std::to_string(enemies) + " enemies up to this one (\"" + text +
                       "\": the count on each of the four sides); a level may release at most " +
                       std::to_string(kMaxEnemiesPerLevel));
        }
    }
}

}  // namespace

void RequireRows(const RawTable& table) {
    if (!table.rows.empty()) return;
    // There is no row to look up, so the line is computed: 2 + 1 = 3, where the first data row
    // would stand.
    throw ConfigError(table.resource, static_cast<int>(RawTable::kFirstDataLine) + 1, "",
                      "the table has no data rows; the game needs one row a level");
}

void CheckLevel(const RawTable& table, std::string_view rowKey, const LevelDataCsv& level) {
    // Must come before CheckEnemyCount, which would read past the end of kWaves if Sum were above
    // 10.
    CheckWaveCount(table, rowKey, level.Sum);
    CheckStrength(table, rowKey, level.Property);
    CheckEnemyCount(table, rowKey, level);
}

void WarnIfNoRadius(const RawTable& table, std::string_view rowKey, std::string_view column, float radius) {
    if (radius > 0.0f) return;
    // Built only for its message text and never thrown, so loading continues after the warning.
    ConfigError where(table.resource, table.LineOf(rowKey), std::string(column),
                      Number(radius) + " is no radius; turrets of this level keep their own");
    Debug::LogWarning(where.what());
}

}  // namespace table_checks
