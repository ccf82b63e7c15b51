// A battle played with the mouse only, from a seeded store: a turret bought into a
// cell, dragged to the warehouse and back, upgraded, another turret sold; the store
// and the report afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "HeadlessGame.h"
#include "config/DataCtrl.h"
#include "platform/Engine.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStartCoins = 2000;
constexpr int kMortarPrice = 400;  // Buy2 of the purchase panel

// The tables the game ships, loaded here as the game loads them.
struct ShippedTables {
    Engine engine{EngineSettings{.dataDir = GATEHOLD_DATA_DIR}};
    DataCtrl data;
    ShippedTables() {
        engine.log().SetEcho(false);
        data.LoadAllCfg();
    }
};

class TurretShopScenarioTest : public HeadlessGameTest {
protected:
    // A returning player with two cannons (ids 1 and 2) on the first two cells.
    fs::path SeededStore() {
        fs::path path = dir / "store.db";
        SettingsStore store(path.string());
        store.SetInt("Init", 2);
        store.SetInt("greenhand", 1);
        store.SetInt("Coin", kStartCoins);
        store.SetString("T1", "1|2");
        store.SetInt("T1Name", 2);
        store.Commit();
        return path;
    }

    // Runs the battle headless for `seconds` with `script`; the report, or "" on failure.
    std::string Run(const fs::path& store, double seconds, const std::string& script) {
        return RunHeadless({.store = store, .seconds = seconds, .script = Script(script)});
    }

    // The report's entry of one turret, "" when there is none.
    static std::string TurretEntry(const std::string& report, const std::string& name) {
        std::smatch match;
        std::regex pattern("\\{\"name\": \"" + name + "\"[^}]*\\}");
        return std::regex_search(report, match, pattern) ? match[0].str() : "";
    }
};

const char* const kBuyAndStore =
    "at 1 click Canvasui/ShopBar/Cells/Cell2/Slot\n"
    "at 1.5 click Canvasui/Purchase/Box/Buy2\n"
    "at 2.5 drag Canvasui/ShopBar/Cells/Cell2/Slot/2 Canvasui/ShopBar/Warehouse/Depot0/Slot\n";
const char* const kBackUpgradeAndSell =
    "at 3.5 drag Canvasui/ShopBar/Warehouse/Depot0/Slot/2 Canvasui/ShopBar/Cells/Cell3/Slot\n"
    "at 4.5 click Canvasui/ShopBar/Cells/Cell3/Slot/2/Btn\n"
    "at 5 click Canvasui/Reinforce/Info/Content/Upgrade\n"
    "at 5.5 click Canvasui/Reinforce/Info/Close\n"
    "at 6 click Canvasui/ShopBar/Cells/Cell1/Slot/1/Btn\n"
    "at 6.5 click Canvasui/Reinforce/Info/Content/Sell\n"
    "at 7 click Canvasui/Reinforce/SellConfirm/Confirm\n";

TEST_F(TurretShopScenarioTest, ABoughtTurretGoesToTheWarehouseWhenItsCardIsDraggedThere) {
    std::string report = Run(SeededStore(), 3.2, kBuyAndStore);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(ReportField(report, "errors"), "[]");
    std::string mortar = TurretEntry(report, "T21");
    EXPECT_NE(mortar.find("\"slot\": \"depot 0\""), std::string::npos) << mortar;
    EXPECT_NE(mortar.find("\"active\": false"), std::string::npos) << mortar;
}

TEST_F(TurretShopScenarioTest, BuyDragUpgradeAndSellWithClicksAndDragsOnly) {
    fs::path store = SeededStore();
    std::string report = Run(store, 9.0, std::string(kBuyAndStore) + kBackUpgradeAndSell);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(ReportField(report, "errors"), "[]");
    EXPECT_EQ(ReportField(report, "panel"), "null");

    std::string mortar = TurretEntry(report, "T21");
    EXPECT_NE(mortar.find("\"slot\": \"cell 3\""), std::string::npos) << mortar;
    EXPECT_NE(mortar.find("\"active\": true"), std::string::npos) << mortar;
    EXPECT_NE(mortar.find("\"level\": 2"), std::string::npos) << mortar;
    EXPECT_EQ(TurretEntry(report, "T12"), "") << "the sold cannon is gone";
    EXPECT_NE(TurretEntry(report, "T11").find("\"slot\": \"cell 0\""), std::string::npos);

    SettingsStore saved(store.string());
    EXPECT_EQ(saved.GetString("T1"), "1");
    EXPECT_EQ(saved.GetString("T2"), "1");
    EXPECT_EQ(saved.GetInt("T2Name"), 1);
    EXPECT_EQ(saved.GetInt("T21"), 2);
    EXPECT_EQ(saved.GetInt("WarehouseT21"), 1);
    // What the clicks spent and earned, plus the coins of the enemies the turrets killed:
    // the mortar's upgrade from level 1, 60 % of a level-1 cannon's upgrade price back,
    // and coins of level 1's worth.
    ShippedTables tables;
    const int mortarUpgrade = tables.data.LoadTTurretID(1)->Gold;
    const int cannonSale = static_cast<int>(tables.data.LoadTowerID(1)->Gold * 0.6);
    const int levelOneCoin = tables.data.LoadLeveID(1)->Gold;
    int spent = kStartCoins - kMortarPrice - mortarUpgrade + cannonSale;
    int picked = saved.GetInt("Coin") - spent;
    EXPECT_GE(picked, 0);
    EXPECT_EQ(picked % levelOneCoin, 0);
    EXPECT_LE(picked, levelOneCoin * std::stoi(ReportField(report, "enemies_killed")));
}

}  // namespace
