// The tables shipped in data/Cfg load and keep the rules the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "config/DataCtrl.h"
#include "config/GameTool.h"
#include "platform/Engine.h"

namespace {

// Loads the real data tables through DataCtrl for each test and checks them as content, not the
// loader. The level tests walk the level records and use OrdersOf to turn their wave texts into
// enemy codes and counts. The turret tests put six tables through one template and then check the
// columns that differ by kind. The limits below are minimums, so tables may grow without a change
// here, but ids must stay gapless from 1.
constexpr int kMinLevels = 600;
constexpr int kMinTurretLevels = 60;
// Must not be a multiple of 6, since those are boss levels: 241 leaves a remainder of 1.
constexpr int kTutorialLevel = 241;
// Every turret table has to contain this level.
constexpr int kTutorialTurretLevel = 30;
// The slowest enemy template walks at this speed; a slow must stay below it, since an
// enemy's speed has no lower bound.
constexpr float kSlowestEnemySpeed = 1.5f;

// A code that is new in the tables must be added here, or WavesSpawnKnownEnemies fails.
const std::set<std::string> kEnemyCodes = {"A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J", "D1",
                                           "D2", "D3", "B1", "B2", "B3", "C1", "A1", "E1", "F1", "H1"};

struct SpawnOrder {
    std::string code;
    int count;
};

// The spawn orders of every wave of a level that spawns something.
std::vector<SpawnOrder> OrdersOf(const DataCtrl& data, int level, int waves) {
    std::vector<SpawnOrder> orders;
    for (int wave = 1; wave <= waves; ++wave) {
        auto texts = data.LoadLeveD(level, wave);
        // A wave without orders is allowed and skipped; a level in which all waves are empty is
        // caught by the caller.
        if (!texts) continue;
        for (const std::string& text : *texts) {
            // An order reads "code|count", so "A|2" becomes A and 2. Anything else is recorded as
            // a failure and left out, so the remaining orders are still checked.
            auto parts = GameTool::Split(text, '|');
            auto count = parts.size() == 2 ? GameTool::ParseInt(parts[1]) : std::nullopt;
            EXPECT_TRUE(count) << "level " << level << " wave " << wave << ": \"" << text << "\"";
            if (count) orders.push_back({parts[0], *count});
        }
    }
    return orders;
}

class ShippedTablesTest : public testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on half-loaded
    // tables.
    void SetUp() override { ASSERT_NO_THROW(data.LoadAllCfg()); }

    // Declared before the tables, so it is built before them and destroyed after them.
    Engine engine{EngineSettings{.dataDir = GATEHOLD_DATA_DIR}};
    DataCtrl data;
};

TEST_F(ShippedTablesTest, LevelsRunFromOneWithoutGaps) {
    ASSERT_GE(data.dicLevelDataData.size(), static_cast<size_t>(kMinLevels));
    // Looks up by position and compares with the id, so a gap, a duplicate or a wrong order all
    // show: position 0 must hold id 1.
    for (size_t i = 0; i < data.dicLevelDataData.size(); ++i)
        EXPECT_EQ(data.dicLevelDataData.at(i).second->ID, static_cast<int>(i + 1));
}

TEST_F(ShippedTablesTest, EverySixthLevelIsABossLevelAndOthersHaveReadableTitles) {
    for (const auto& [id, level] : data.dicLevelDataData) {
        // The title is compared exactly as the tables spell it, so level 6 is "Boos" and level 7
        // is "Level 7".
        std::string expected = id % 6 == 0 ? "Boos" : "Level " + std::to_string(id);
        EXPECT_EQ(level->Leve, expected);
    }
}

TEST_F(ShippedTablesTest, WavesSpawnKnownEnemies) {
    for (const auto& [id, level] : data.dicLevelDataData) {
        EXPECT_GE(level->Sum, 1) << "level " << id;
        EXPECT_LE(level->Sum, 10) << "level " << id;
        auto orders = OrdersOf(data, id, level->Sum);
        EXPECT_FALSE(orders.empty()) << "level " << id << " spawns nothing";
        for (const SpawnOrder& order : orders) {
            EXPECT_TRUE(kEnemyCodes.count(order.code)) << "level " << id << ": code " << order.code;
            EXPECT_GE(order.count, 1) << "level " << id;
        }
    }
}

// A coin's value follows the number of enemies (fewer, stronger enemies pay more each),
// so it is what a whole level pays that rises, give or take the rounding of that value.
TEST_F(ShippedTablesTest, StrengthIsWholeAndRisesAndSoDoesWhatALevelPays) {
    constexpr double kRounding = 0.95;
    const LevelDataCsv* previous = nullptr;
    double previousPay = 0.0, firstPay = 0.0, pay = 0.0;
    for (const auto& [id, level] : data.dicLevelDataData) {
        EXPECT_GE(level->Property, 1.0f) << "level " << id;
        // Property is a float, and comparing it with its rounded value shows that it has no
        // fraction.
        EXPECT_EQ(level->Property, std::round(level->Property)) << "level " << id;
        EXPECT_GE(level->Gold, 1) << "level " << id;
        int enemies = 0;
        // The factor 4 scales every level alike, so it does not change the comparisons. Orders of
        // 3 and 2 count as 20 enemies, and with Gold 5 the level pays 100.
        for (const SpawnOrder& order : OrdersOf(data, id, level->Sum)) enemies += 4 * order.count;
        pay = static_cast<double>(enemies) * level->Gold;
        if (previous) {
            EXPECT_GE(level->Property, previous->Property) << "level " << id;
            // After a level that pays 1000, the next may pay 950 but not less.
            EXPECT_GE(pay, kRounding * previousPay) << "level " << id;
        } else {
            firstPay = pay;
        }
        // A plain pointer is enough, as the record stays owned by the fixture's table after the
        // loop ends.
        previous = level.get();
        previousPay = pay;
    }
    auto first = data.LoadLeveID(1);
    // The steps above also accept equal strength and small drops in pay, so a flat table would
    // pass them. Comparing the last level with the first demands a real rise.
    EXPECT_GT(previous->Property, first->Property);
    EXPECT_GT(pay, firstPay);
}

TEST_F(ShippedTablesTest, FirstLevelIsAFewSingleEnemies) {
    auto level = data.LoadLeveID(1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Property, 1.0f);
    EXPECT_LE(level->Sum, 3);
    for (const SpawnOrder& order : OrdersOf(data, 1, level->Sum)) {
        EXPECT_EQ(order.code, "A");
        EXPECT_LE(order.count, 2);
    }
}

TEST_F(ShippedTablesTest, TutorialLevelShowsManyEnemyKinds) {
    auto level = data.LoadLeveID(kTutorialLevel);
    ASSERT_TRUE(level);
    EXPECT_NE(level->Leve, "Boos");
    std::set<std::string> codes;
    for (const SpawnOrder& order : OrdersOf(data, kTutorialLevel, level->Sum)) codes.insert(order.code);
    EXPECT_GE(codes.size(), 4u);
}

bool IsPlainEnglish(const std::string& text) {
    // Accepts printable ASCII, 32 to 126. The empty check is needed because all_of is true for an
    // empty range.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 32 && c < 127; });
}

// The rules every turret table keeps, whatever its kind-specific columns.
template <typename Record>
void CheckTurretTable(const RecordMap<Record>& records, const char* table) {
    SCOPED_TRACE(table);
    // Guards the lookups by position below, including size() - 1. On failure it leaves only this
    // function, so the caller goes on to the next table.
    ASSERT_GE(records.size(), static_cast<size_t>(kMinTurretLevels));
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& row = *records.at(i).second;
        EXPECT_EQ(row.ID, static_cast<int>(i + 1));
        EXPECT_EQ(row.LV, row.ID);
        EXPECT_GT(row.AttackSpeed, 0.0f) << "level " << row.ID;
        EXPECT_TRUE(IsPlainEnglish(row.Describe)) << "level " << row.ID;
        if (i == 0) continue;
        const Record& previous = *records.at(i - 1).second;
        // Attack and Gold must grow at every level, while AttackRange may stay level for a while;
        // the check after the loop makes sure it grows overall.
        EXPECT_GT(row.Attack, previous.Attack) << "level " << row.ID;
        EXPECT_GT(row.Gold, previous.Gold) << "level " << row.ID;
        EXPECT_GE(row.AttackRange, previous.AttackRange) << "level " << row.ID;
    }
    EXPECT_GT(records.at(records.size() - 1).second->AttackRange, records.at(0).second->AttackRange);
    EXPECT_TRUE(records.Contains(kTutorialTurretLevel));
}

TEST_F(ShippedTablesTest, TurretTablesRiseLevelByLevel) {
    CheckTurretTable(data.dicTowerCsvData, "Tower");
    CheckTurretTable(data.dicTurretsvData, "Turret");
    CheckTurretTable(data.dicTurretDownData, "TurretDown");
    CheckTurretTable(data.dicTurretSpeedData, "TurretSpeed");
    CheckTurretTable(data.dicThunderboltData, "ThunderBolt");
    CheckTurretTable(data.dicBounceData, "Bounce");
}

TEST_F(ShippedTablesTest, SlowsStayBelowTheSlowestEnemySpeed) {
    for (const auto& [id, row] : data.dicTurretSpeedData) {
        EXPECT_GT(row->Extra2, 0.0f) << "level " << id;
        // The column is in hundredths of the speed it is compared with: 149 gives 1.49 and passes,
        // 150 gives 1.5 and fails because the limit is strict.
        EXPECT_LT(row->Extra2 / 100.0f, kSlowestEnemySpeed) << "level " << id;
    }
}

TEST_F(ShippedTablesTest, KindColumnsStayInTheirRange) {
    for (const auto& [id, row] : data.dicTowerCsvData) EXPECT_GE(row->Extra, 1.0f) << "Tower " << id;
    for (const auto& [id, row] : data.dicTurretsvData) EXPECT_GT(row->Extra, 0.0f) << "Turret " << id;
    for (const auto& [id, row] : data.dicTurretDownData) {
        EXPECT_GT(row->Extra, 0.0f) << "TurretDown " << id;
        // The limit is strict, so 50 itself fails.
        EXPECT_LT(row->Extra, 50.0f) << "TurretDown " << id;
    }
    for (const auto& [id, row] : data.dicThunderboltData) EXPECT_GE(row->Extra, 1.0f) << "ThunderBolt " << id;
    for (const auto& [id, row] : data.dicBounceData) EXPECT_GE(row->Extra, 1.0f) << "Bounce " << id;
}

}  // namespace
