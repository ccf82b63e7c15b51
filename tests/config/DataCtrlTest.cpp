// DataCtrl: conversions of the seven tables, the lookups and what a failed load leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "config/ConfigError.h"
#include "config/DataCtrl.h"
#include "platform/Engine.h"

namespace {

const char* kLevelHeader =
    "id,title,waves,w1,w2,w3,w4,w5,w6,w7,w8,w9,w10,strength,coin\n"
    "Index,Leve,Sum,D1,D2,D3,D4,D5,D6,D7,D8,D9,D10,Property,Gold\n";

// Fills the fifteen columns of kLevelHeader: index, title, sum, two waves of the caller's, eight
// "null" waves, property and gold. Index "3" gives the title "Level 3". Numbers are passed as text
// so that a test can also write cells that are empty or out of range.
std::string LevelRow(const std::string& index, const std::string& sum, const std::string& d1,
                     const std::string& d2, const std::string& property, const std::string& gold) {
    return index + ",Level " + index + "," + sum + "," + d1 + "," + d2 + ",null,null,null,null,null,null,null,null," +
           property + "," + gold + "\n";
}

// The two layouts differ only in the Extra2 column before Gold, nine columns against eight. The
// rows must follow the same layout as the flag, unless a test wants a short line.
std::string TurretText(bool extra2, const std::string& rows) {
    std::string header = extra2 ? "Index,LV,Attack,AttackSpeed,AttackRange,Extra,Extra2,Gold,Describe\n"
                                : "Index,LV,Attack,AttackSpeed,AttackRange,Extra,Gold,Describe\n";
    std::string captions = extra2 ? "a,b,c,d,e,f,g,h,i\n" : "a,b,c,d,e,f,g,h\n";
    return captions + header + rows;
}

// Rows 1..3 whose Attack is `attack` + level, so a reload with another base shows.
std::string TurretRows(bool extra2, int attack) {
    // With attack 10, level 2 reads "2,2,12,100,12.5,2,200,Shoots things. Level 2"; with extra2 a
    // 30 stands before the 200.
    std::string rows;
    for (int level = 1; level <= 3; ++level) {
        std::string lv = std::to_string(level);
        rows += lv + "," + lv + "," + std::to_string(attack + level) + ",100,12.5,2," + (extra2 ? "30," : "") +
                std::to_string(100 * level) + ",Shoots things. Level " + lv + "\n";
    }
    return rows;
}

class DataCtrlTest : public testing::Test {
protected:
    void SetUp() override {
        // The root names a folder that should not exist, so a table can only come from a text set
        // by the test, not from the game's own files.
        engine.resources().SetRoot(testing::TempDir() + "/no-such-data");
        // Index 2 is left out on purpose of the lookups: level 3 is the second row, so a lookup by
        // position instead of by index would miss it.
        SetLevels(LevelRow("1", "2", "A|1", "A|2", "1", "10") + LevelRow("3", "2", "A|2;B|1", "null", "1.5", "12"));
        SetTurrets(10);
    }
    void SetLevels(const std::string& rows) { engine.resources().SetText("Cfg/LevelData", kLevelHeader + rows); }
    void SetTurrets(int attack) {
        for (const char* name : {"Tower", "Turret", "TurretDown"})
            engine.resources().SetText(std::string("Cfg/") + name, TurretText(false, TurretRows(false, attack)));
        for (const char* name : {"TurretSpeed", "ThunderBolt", "Bounce"})
            engine.resources().SetText(std::string("Cfg/") + name, TurretText(true, TurretRows(true, attack)));
    }
    // The Attack of level 1 in each of the six turret tables, in load order.
    std::vector<float> FirstAttacks() const {
        // Dereferences the lookups unchecked, so a load must have succeeded before. The order has
        // to match the table names listed in StopsAtTheFaultyTable, which compares the two by
        // position.
        return {data.LoadTowerID(1)->Attack,        data.LoadTTurretID(1)->Attack,
                data.LoadTTurretDownID(1)->Attack,  data.LoadTTurretSpeedID(1)->Attack,
                data.LoadThunderboltID(1)->Attack,  data.LoadBounceID(1)->Attack};
    }

    // Declared before data, so it is built first and destroyed last; LoadAllCfg is handed no
    // engine, yet reads the texts set on this one.
    Engine engine;
    DataCtrl data;
};

TEST_F(DataCtrlTest, LevelRecordAndWaves) {
    data.LoadAllCfg();
    auto level = data.LoadLeveID(3);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Leve, "Level 3");
    EXPECT_EQ(level->Sum, 2);
    EXPECT_FLOAT_EQ(level->Property, 1.5f);
    EXPECT_EQ(level->Gold, 12);
    // The cell "A|2;B|1" is split at the semicolons into its orders.
    EXPECT_EQ(data.LoadLeveD(3, 1), (std::vector<std::string>{"A|2", "B|1"}));
    // No wave has three causes here: a "null" cell, a wave number outside 1 to 10, and a level
    // that is not in the table.
    EXPECT_EQ(data.LoadLeveD(3, 2), std::nullopt);
    EXPECT_EQ(data.LoadLeveD(3, 0), std::nullopt);
    EXPECT_EQ(data.LoadLeveD(3, 11), std::nullopt);
    EXPECT_EQ(data.LoadLeveD(4, 1), std::nullopt);
    // Only the first order of the wave is split into code and count; "B|1" does not appear.
    EXPECT_EQ(data.LoadLeveDNum(3, 1), (std::vector<std::string>{"A", "2"}));
    EXPECT_EQ(data.LoadLeveDNum(3, 2), std::nullopt);
    EXPECT_FALSE(data.LoadLeveID(4));
    // Unlike LoadLeveID, which returns an empty result for an unknown level, this lookup throws.
    EXPECT_THROW(data.LoadLevelDataCt(4), ConfigError);
    EXPECT_EQ(data.LoadLevelDataCt(1)->ID, 1);
}

TEST_F(DataCtrlTest, WaveCellEdgeCases) {
    // A trailing semicolon leaves an empty last order, so callers must cope with "". A cell that
    // merely contains "null" counts as no wave at all.
    SetLevels(LevelRow("1", "2", "A|1;", "x null y", "1", "10"));
    data.LoadAllCfg();
    EXPECT_EQ(data.LoadLeveD(1, 1), (std::vector<std::string>{"A|1", ""}));
    EXPECT_EQ(data.LoadLeveD(1, 2), std::nullopt);
}

// At the edges of what a level may hold, and cells the game never reads.
TEST_F(DataCtrlTest, PlayableLevelsAtTheirLimitsLoad) {
    // Each limit is met exactly: a count of 1000 makes 4000 enemies, and strengths 0.5 and 1000000
    // pass where 0.4 and 1e7 are refused among the fault cases. Sum 10 uses every wave column. The
    // malformed orders of level 2 do not stop the load.
    SetLevels(LevelRow("1", "1", "A|1000", "A|100000", "0.5", "10") +  // 4000 enemies; wave 2 is past Sum
              LevelRow("2", "10", "A|-5;B|x;;Q|3", "null", "1000000", "10"));
    ASSERT_NO_THROW(data.LoadAllCfg());
    EXPECT_EQ(data.LoadLeveID(1)->Sum, 1);
    EXPECT_FLOAT_EQ(data.LoadLeveID(1)->Property, 0.5f);
    EXPECT_EQ(data.LoadLeveID(2)->Sum, 10);
}

TEST_F(DataCtrlTest, RecordsKeepFileOrder) {
    SetLevels(LevelRow("5", "1", "A|1", "null", "1", "1") + LevelRow("2", "1", "A|1", "null", "1", "1"));
    data.LoadAllCfg();
    // An assertion that ends the test, because the positions read next must exist.
    ASSERT_EQ(data.dicLevelDataData.size(), 2u);
    // at() takes the position in the file, and first is the level's index, so 5 stays ahead of 2.
    EXPECT_EQ(data.dicLevelDataData.at(0).first, 5);
    EXPECT_EQ(data.dicLevelDataData.at(1).first, 2);
}

TEST_F(DataCtrlTest, TurretLookups) {
    data.LoadAllCfg();
    for (int level = 1; level <= 3; ++level) {
        // Stops the test before the next line would dereference an empty result.
        ASSERT_TRUE(data.LoadTowerID(level));
        EXPECT_EQ(data.LoadTowerID(level)->LV, level);
        EXPECT_EQ(data.LoadBounceID(level)->Gold, 100 * level);
    }
    // The rows run from 1 to 3, so 0 and 4 are the nearest levels outside on either side.
    EXPECT_FALSE(data.LoadTowerID(0));
    EXPECT_FALSE(data.LoadTTurretSpeedID(4));
    auto speed = data.LoadTTurretSpeedID(2);
    // Base 10 plus level 2.
    EXPECT_FLOAT_EQ(speed->Attack, 12.0f);
    EXPECT_FLOAT_EQ(speed->AttackRange, 12.5f);
    EXPECT_FLOAT_EQ(speed->Extra, 2.0f);
    EXPECT_FLOAT_EQ(speed->Extra2, 30.0f);
    EXPECT_EQ(speed->Describe, "Shoots things. Level 2");
}

TEST_F(DataCtrlTest, Extra2ColumnIsIgnoredByTablesWithoutTheField) {
    // The 99 stands in Extra2, between Extra and Gold. Gold still reads 10, which shows that cells
    // are found by their header name and not by position.
    engine.resources().SetText("Cfg/Tower", TurretText(true, "1,1,5,100,10,1,99,10,x\n"));
    data.LoadAllCfg();
    EXPECT_FLOAT_EQ(data.LoadTowerID(1)->Extra, 1.0f);
    EXPECT_EQ(data.LoadTowerID(1)->Gold, 10);
}

// A range or blast radius of 0 or below is a warning at load, one per cell: the row is
// kept, and turrets of that level keep their own radius. Extra is a blast radius only
// in the two tables of shells that burst.
TEST_F(DataCtrlTest, RadiiOfZeroOrBelowAreWarnedAboutOncePerCell) {
    engine.log().SetEcho(false);
    // Range and Extra are both 0, but only the range is warned about, since Extra is no radius in
    // this table.
    engine.resources().SetText("Cfg/Tower", TurretText(false, "1,1,5,100,0,0,10,a\n"));
    engine.resources().SetText("Cfg/Turret", TurretText(false, "1,1,5,100,10,1,10,a\n2,2,5,100,-2,0,10,b\n"));
    engine.resources().SetText("Cfg/TurretSpeed", TurretText(true, "1,1,5,100,10,-0.5,30,10,a\n"));
    // Extra and Extra2 are 0 here without a warning, the counterpart to the TurretSpeed row above.
    engine.resources().SetText("Cfg/Bounce", TurretText(true, "1,1,5,100,10,0,0,10,a\n"));
    data.LoadAllCfg();
    std::vector<std::string> warnings;
    for (const LogLine& line : engine.log().lines())
        if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    // Sorting frees the comparison from the order in which the warnings were logged; the expected
    // list below is written in sorted order.
    std::sort(warnings.begin(), warnings.end());
    // The caller's text opens the quote before the column name and the helper closes it.
    auto warning = [](const std::string& where, const std::string& value) {
        return where + "\": " + value + " is no radius; turrets of this level keep their own";
    };
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            warning("Cfg/Tower, line 3, column \"AttackRange", "0"),
                            warning("Cfg/Turret, line 4, column \"AttackRange", "-2"),
                            warning("Cfg/Turret, line 4, column \"Extra", "0"),
                            warning("Cfg/TurretSpeed, line 3, column \"Extra", "-0.5"),
                        }));
    EXPECT_FLOAT_EQ(data.LoadTTurretID(2)->AttackRange, -2.0f) << "the row is kept as written";
}

TEST_F(DataCtrlTest, DuplicateIndexKeepsTheLaterRow) {
    // Both rows have index 1; one record remains, and it is wholly the second row's, Describe
    // included.
    engine.resources().SetText("Cfg/Tower", TurretText(false, "1,1,5,100,10,1,10,first\n1,1,7,100,10,1,10,second\n"));
    data.LoadAllCfg();
    EXPECT_EQ(data.dicTowerCsvData.size(), 1u);
    EXPECT_FLOAT_EQ(data.LoadTowerID(1)->Attack, 7.0f);
    EXPECT_EQ(data.LoadTowerID(1)->Describe, "second");
}

TEST_F(DataCtrlTest, ReloadStoresNewRecordsWithTheSameValues) {
    data.LoadAllCfg();
    // Kept across the second load and read after it, so a record handed out earlier must outlive
    // the reload.
    auto before = data.LoadTowerID(2);
    data.LoadAllCfg();
    auto after = data.LoadTowerID(2);
    EXPECT_NE(before.get(), after.get());
    EXPECT_FLOAT_EQ(before->Attack, after->Attack);
    // The counts stay at 3 and 2, so a reload replaces the records instead of adding to them.
    EXPECT_EQ(data.dicTowerCsvData.size(), 3u);
    EXPECT_EQ(data.dicLevelDataData.size(), 2u);
}

TEST_F(DataCtrlTest, RawTableHelpers) {
    data.LoadAllCfg();
    // Works on the raw table by column name and index, and an unknown row or an unknown column
    // throws.
    EXPECT_EQ(data.ReadDate("Leve", 3, data.dicLevelData), "Level 3");
    EXPECT_THROW(data.ReadDate("Leve", 9, data.dicLevelData), ConfigError);
    EXPECT_THROW(data.ReadDate("Nope", 3, data.dicLevelData), ConfigError);
    // Counts the rows only; the caption and header lines are not included.
    EXPECT_EQ(data.GetInfotCount(data.dicTower), 3);
    EXPECT_EQ(data.GetInfotCount(RawTable{}), 0);
}

// One broken table and the place where its error must point. The resource is named without "Cfg/",
// which the test adds.
struct LoadFault {
    const char* name;
    const char* resource;
    std::string text;
    // Counted from 1 in the whole text: captions 1, header 2, first row 3.
    int line;
    // Empty when the table as a whole is at fault and not one column.
    std::string column;
};

// GoogleTest finds this by the argument's type and prints the case name in place of the struct's
// raw bytes.
void PrintTo(const LoadFault& fault, std::ostream* out) { *out << fault.name; }

class DataCtrlFaultTest : public DataCtrlTest, public testing::WithParamInterface<LoadFault> {};

// A fault stops the load at its table: earlier tables hold the new texts, the faulty
// one and every later one keep what the previous load gave them. Cells that are no
// numbers, and tables the game cannot play although their cells are numbers.
TEST_P(DataCtrlFaultTest, StopsAtTheFaultyTable) {
    // Leaves 11 as the first Attack in every turret table; the texts set next would give 51, so
    // the value tells which load a table comes from.
    data.LoadAllCfg();
    SetTurrets(50);
    const LoadFault& fault = GetParam();
    // Has to follow SetTurrets, which would otherwise overwrite a faulty turret table with a good
    // one.
    engine.resources().SetText(std::string("Cfg/") + fault.resource, fault.text);
    try {
        data.LoadAllCfg();
        FAIL() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.resource(), std::string("Cfg/") + fault.resource);
        EXPECT_EQ(error.line(), fault.line) << error.what();
        EXPECT_EQ(error.column(), fault.column) << error.what();
    }
    const std::vector<std::string> order = {"Tower", "Turret", "TurretDown", "TurretSpeed", "ThunderBolt", "Bounce"};
    // The level table is loaded before the turret tables, so a fault there keeps all six at their
    // old values.
    bool reached = fault.resource == std::string("LevelData");
    EXPECT_EQ(data.LoadLeveID(1)->Sum, 2) << "the level records are the previous load's";
    std::vector<float> attacks = FirstAttacks();
    for (size_t table = 0; table < order.size(); ++table) {
        // Once set it stays set. For a fault in TurretDown, Tower and Turret read 51, while
        // TurretDown and the three after it read 11.
        reached = reached || order[table] == fault.resource;
        EXPECT_FLOAT_EQ(attacks[table], reached ? 11.0f : 51.0f) << order[table];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataCtrlFaultTest,
    testing::Values(
        LoadFault{"BadFloat", "TurretDown", TurretText(false, "1,1,5,100,10,1,10,a\n2,2,x,100,10,1,10,b\n"), 4,
                  "Attack"},
        LoadFault{"BadInt", "Turret", TurretText(false, "1,1,5,100,10,1,1.5,a\n"), 3, "Gold"},
        LoadFault{"BadRowKey", "Tower", TurretText(false, "one,1,5,100,10,1,10,a\n"), 3, "Index"},
        LoadFault{"ShortLine", "Bounce", TurretText(true, "1,1,5\n"), 3, "AttackSpeed"},
        LoadFault{"MissingColumn", "ThunderBolt",
                  "a,b,c,d,e,f,g,h\nIndex,LV,Attack,AttackSpeed,AttackRange,Extra,Gold,Describe\n1,1,5,100,10,1,10,a\n",
                  2, "Extra2"},
        LoadFault{"NoIndex", "TurretSpeed", "a,b\nLV,Attack\n1,5\n", 2, "Index"},
        LoadFault{"EmptyTurretTable", "Tower", "", 3, ""},
        LoadFault{"TurretTableWithoutRows", "Bounce", TurretText(true, ""), 3, ""},
        LoadFault{"EmptyLevelTable", "LevelData", "", 3, ""},
        LoadFault{"NegativeWaves", "LevelData", kLevelHeader + LevelRow("1", "-3", "A|1", "null", "1", "10"), 3, "Sum"},
        LoadFault{"NoWaves", "LevelData", kLevelHeader + LevelRow("1", "0", "A|1", "null", "1", "10"), 3, "Sum"},
        LoadFault{"EmptyWaveCount", "LevelData", kLevelHeader + LevelRow("1", "", "A|1", "null", "1", "10"), 3, "Sum"},
        LoadFault{"MoreWavesThanColumns", "LevelData", kLevelHeader + LevelRow("1", "11", "A|1", "null", "1", "10"), 3,
                  "Sum"},
        LoadFault{"EndlessWaves", "LevelData",
                  kLevelHeader + LevelRow("1", "2", "A|1", "null", "1", "10") +
                      LevelRow("2", "2147483647", "A|1", "null", "1", "10"),
                  4, "Sum"},
        LoadFault{"NegativeStrength", "LevelData", kLevelHeader + LevelRow("1", "1", "A|1", "null", "-1000", "10"), 3,
                  "Property"},
        LoadFault{"StrengthRoundingToZero", "LevelData",
                  kLevelHeader + LevelRow("1", "1", "A|1", "null", "0.4", "10"), 3, "Property"},
        LoadFault{"StrengthBeyondTheEnemies", "LevelData",
                  kLevelHeader + LevelRow("1", "1", "A|1", "null", "1e7", "10"), 3, "Property"},
        LoadFault{"CountOfAHundredThousand", "LevelData",
                  kLevelHeader + LevelRow("1", "1", "A|100000", "null", "1", "10"), 3, "D1"},
        LoadFault{"CountAtTheIntLimit", "LevelData",
                  kLevelHeader + LevelRow("1", "2", "A|1", "B|1;A|2147483647", "1", "10"), 3, "D2"},
        LoadFault{"CountsAddingUpOverTheWaves", "LevelData",
                  kLevelHeader + LevelRow("1", "2", "A|500;B|400", "C|101", "1", "10"), 3, "D2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses no fixture, because SetUp would supply the texts. LevelData is the table named, as it is
// the first one loaded.
TEST(DataCtrlMissingTest, MissingResourceNamesItAndStoresNothing) {
    Engine engine;
    engine.resources().SetRoot(testing::TempDir() + "/no-such-data");
    DataCtrl data;
    try {
        data.LoadAllCfg();
        FAIL() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.resource(), "Cfg/LevelData");
        EXPECT_NE(std::string(error.what()).find("missing"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(data.dicLevelDataData.empty());
}

TEST_F(DataCtrlTest, LevelTableWithoutAColumnStoresNoRecord) {
    // The header ends after Sum, so D1 is the first wave column that cannot be found.
    engine.resources().SetText("Cfg/LevelData", "a,b,c\nIndex,Leve,Sum\n1,Level 1,2\n");
    try {
        data.LoadAllCfg();
        FAIL() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.column(), "D1") << error.what();
    }
    // The row has a valid index, title and sum, yet no partly filled record is left behind.
    EXPECT_TRUE(data.dicLevelDataData.empty());
    // The turret texts are valid, but the load stopped before reaching them.
    EXPECT_TRUE(data.dicTowerCsvData.empty());
}

}  // namespace
