// The battle's bootstrap: owned turrets back from the store with their cards on cells
// or in the warehouse, the first-run states from an empty store to the real game,
// and a table that cannot be loaded.
#include <filesystem>
#include <memory>

#include "../app/GameProcess.h"
#include "bootstrap_fixture.h"
#include "platform/Store.h"
#include "progress/PrefKeys.h"
#include "turrets/Turret5.h"

using battle_test::BootstrapTest;

namespace {

TEST_F(BootstrapTest, OwnedTurretsComeBackOnCellsAndInTheWarehouse) {
    PlayerPrefs::SetInt("Init", 2);
    PlayerPrefs::SetString("T5", "2|3");
    PlayerPrefs::SetInt("WarehouseT53", 2);
    PlayerPrefs::SetString("T1", "4");
    Open();
    // Created within the scene's construction, before any frame has run.
    EXPECT_EQ(TurretNames(), (std::vector<std::string>{"T14", "T52", "T53"})) << "kinds in order, ids in list order";
    GameObject* onCell = Turret("T52");
    GameObject* stored = Turret("T53");
    ASSERT_TRUE(onCell && stored);
    EXPECT_EQ(onCell->GetComponent<Turret5>()->TurretName, "T52") << "named by its \"SetName\"";
    EXPECT_EQ(stored->GetComponent<Turret5>()->TurretName, "T53");
    EXPECT_EQ(SlotOf("T14"), "cell 0");
    EXPECT_EQ(SlotOf("T52"), "cell 1");
    EXPECT_TRUE(onCell->activeSelf());
    EXPECT_EQ(SlotOf("T53"), "depot 0");
    EXPECT_FALSE(stored->activeSelf());
    EXPECT_EQ(depotSlots[0]->transform().GetChild(0).gameObject().tag(), "TaStore");
    for (GameObject* turret : Turrets()) {
        glm::vec3 spot = turret->transform().position();
        EXPECT_TRUE(spot.x >= 0 && spot.x <= 1 && spot.y == 2 && spot.z >= 0 && spot.z <= 2) << turret->name();
    }
    EXPECT_EQ(bootstrap->T5Array, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(bootstrap->T5Dic, (std::map<int, int32_t>{{0, 2}, {1, 3}}));
    EXPECT_EQ(List("T5"), "2|3") << "placing writes no list";
}

TEST_F(BootstrapTest, AFifthWarehouseTurretHasNoCardAndStaysOnTheField) {
    PlayerPrefs::SetInt("Init", 2);
    PlayerPrefs::SetString("T2", "1|2|3|4|5");
    for (int id = 1; id <= 5; ++id) PlayerPrefs::SetInt("WarehouseT2" + std::to_string(id), 2);
    Open();
    EXPECT_EQ(CardsIn(depotSlots), 4);
    EXPECT_EQ(CardsIn(cellSlots), 0);
    GameObject* fifth = Turret("T25");
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(SlotOf("T25"), "");
    EXPECT_TRUE(fifth->activeSelf());
    EXPECT_FALSE(Turret("T24")->activeSelf());
}

TEST_F(BootstrapTest, MoreCellTurretsThanUnlockedCellsLeaveTheRestWithoutCards) {
    PlayerPrefs::SetInt("Init", 2);
    PlayerPrefs::SetString("T3", "1|2|3|4|5");
    Open();
    EXPECT_EQ(CardsIn(cellSlots), 4) << "four cells are unlocked by default";
    EXPECT_EQ(SlotOf("T35"), "");
    EXPECT_EQ(CardsIn(depotSlots), 0);
}

TEST_F(BootstrapTest, AKindOneTurretBoughtInTheTutorialIsNotCarriedIntoTheGame) {
    // As the tutorial would leave it after a purchase of kind 1: the new turret got
    // id 1 and the list "1", next to the tutorial turrets "T10" and "T11".
    PlayerPrefs::SetInt("Init", 1);
    PlayerPrefs::SetString("T1", "1");
    PlayerPrefs::SetInt("T1Name", 1);
    PlayerPrefs::SetString("T4", "1");
    Open();
    EXPECT_EQ(TurretNames(), (std::vector<std::string>{"T11"}));
    EXPECT_EQ(List("T1"), "1") << "the starter turret alone, not 1|1";
    EXPECT_FALSE(PlayerPrefs::HasKey("T4"));
    bootstrap->UIitem = cellSlots[1];
    PlayerPrefs::SetInt("Coin", 10);
    bootstrap->BuyInsT4(10);
    EXPECT_EQ(List("T4"), "1") << "no id from before the wipe comes back with a purchase";
}

TEST_F(BootstrapTest, ABrokenTableStopsTheBootstrapAndTellsThePlayerWhere) {
    PlayerPrefs::SetInt("Init", 2);
    PlayerPrefs::SetString("T1", "1");
    engine.resources().SetText("Cfg/Tower", "id,lv\nIndex,LV\n1,x\n");
    Open();
    EXPECT_TRUE(Turrets().empty());
    EXPECT_EQ(ErrorsContaining("Tower"), 1);
    EXPECT_FALSE(message->activeSelf()) << "shown once the scene has started";
    Step();
    EXPECT_TRUE(message->activeSelf());
    EXPECT_NE(MessageText().find("Tower, line 3"), std::string::npos) << MessageText();
}

TEST_F(BootstrapTest, DebugLinesNameEachKindOneTurretPlaced) {
    debugSwitch = true;
    PlayerPrefs::SetInt("Init", 2);
    PlayerPrefs::SetString("T1", "3|7");
    PlayerPrefs::SetString("T2", "5");
    Open();
    EXPECT_TRUE(Logged("T1Array==03"));
    EXPECT_TRUE(Logged("T1Array==17"));
    engine.input().BeginFrame();
    engine.input().PressKey(KeyCode::W);
    Step();
    EXPECT_TRUE(Logged("T25"));
}

// Three runs on one store file, as a new player meets them: the tutorial, the first
// battle, and every battle after.
class FirstRunTest : public BootstrapTest {
protected:
    // The store file and the side files SQLite keeps beside it go with the folder.
    ProcessTempDir folder_;
    std::filesystem::path path = folder_.path() / "progress.db";

    // A new run on the store file: a fresh scene, stepped once so the store commits.
    void Run() {
        cellSlots.clear();
        depotSlots.clear();
        for (GameObject* root : engine.roots()) Destroy(root);
        Step();
        engine.SetStore(std::make_unique<SettingsStore>(path.string()));
        Open();
        Step();
    }
};

TEST_F(FirstRunTest, AnEmptyStoreGoesThroughTheTutorialIntoTheGame) {
    Run();
    EXPECT_EQ(PlayerPrefs::GetInt("Init"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 500000);
    EXPECT_EQ(PlayerPrefs::GetInt("Leve"), 241);
    EXPECT_EQ(PlayerPrefs::GetInt("TurretNums"), 15);
    EXPECT_EQ(TurretNames(), (std::vector<std::string>{"T10", "T11", "T20", "T21", "T30", "T31", "T40", "T41", "T42",
                                                       "T43", "T50", "T51", "T52", "T53", "T60"}));
    for (const std::string& name : TurretNames()) EXPECT_EQ(PlayerPrefs::GetInt(name), 30) << name;
    EXPECT_EQ(CardsIn(cellSlots), 15);
    for (int kind = 1; kind <= 6; ++kind) {
        EXPECT_FALSE(PlayerPrefs::HasKey("T" + std::to_string(kind))) << "tutorial turrets are owned by no list";
        EXPECT_FALSE(PlayerPrefs::HasKey("T" + std::to_string(kind) + "Name"));
    }

    Run();
    EXPECT_EQ(PlayerPrefs::GetInt("Init"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("greenhand"), 1);
    EXPECT_EQ(prefs::Coin.Get(), 0);
    EXPECT_EQ(prefs::Leve.Get(), 1);
    EXPECT_EQ(prefs::MyHP.Get(), 5000);
    EXPECT_FALSE(PlayerPrefs::HasKey("T10")) << "the tutorial's levels are wiped";
    EXPECT_EQ(TurretNames(), (std::vector<std::string>{"T11"}));
    EXPECT_EQ(Turret("T11")->transform().position(), glm::vec3(0, 2, 0));
    EXPECT_EQ(SlotOf("T11"), "cell 0");
    EXPECT_EQ(List("T1"), "1");
    EXPECT_EQ(PlayerPrefs::GetInt("T1Name"), 1);

    Run();
    EXPECT_EQ(PlayerPrefs::GetInt("Init"), 2);
    EXPECT_EQ(TurretNames(), (std::vector<std::string>{"T11"})) << "the starter turret comes back, no second one";
    EXPECT_EQ(SlotOf("T11"), "cell 0");
    EXPECT_EQ(PlayerPrefs::GetInt("T11", 1), 1) << "the starter has the default level, not the tutorial's 30";
}

}  // namespace
