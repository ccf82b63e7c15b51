// The battle's bootstrap: owned turrets back from the store with their cards on cells
// or in the warehouse, the first-run states from an empty store to the real game,
// and a table that cannot be loaded.
#include <array>
#include <filesystem>
#include <memory>

#include "../app/GameProcess.h"
#include "bootstrap_fixture.h"
#include "platform/Store.h"
#include "battle/EnemyManager.h"
#include "platform/Resources.h"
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

// A turret that finds no free slot in its area has no card, so the player could neither
// see nor move nor sell it: it stays out of the battle, and owned. Once an area is full
// the turrets after it are not even made, so a list of thousands costs no more than the
// slots: all of them on the one spot where the battle makes turrets would meet each
// other's ranges in every physics step.
TEST_F(BootstrapTest, TurretsWithoutAFreeSlotStayOutOfTheBattleAndStayOwned) {
    PlayerPrefs::SetInt("Init", 2);
    std::string ids;  // 1|2|...|5000, kind 1 on cells and kind 4 in the warehouse
    for (int id = 1; id <= 5000; ++id) {
        ids += (id > 1 ? "|" : "") + std::to_string(id);
        PlayerPrefs::SetInt("WarehouseT4" + std::to_string(id), 2);
    }
    PlayerPrefs::SetString("T1", ids);
    PlayerPrefs::SetString("T4", ids);
    Open();
    EXPECT_EQ(Turrets().size(), 10u) << "4 cells, 4 warehouse slots, and one turret found each area full";
    Step();
    EXPECT_EQ(TurretNames(), (std::vector<std::string>{"T11", "T12", "T13", "T14", "T41", "T42", "T43", "T44"}));
    EXPECT_EQ(CardsIn(cellSlots), 4) << "four cells are unlocked by default";
    EXPECT_EQ(CardsIn(depotSlots), 4);
    EXPECT_TRUE(Turret("T14")->activeSelf());
    EXPECT_FALSE(Turret("T44")->activeSelf());
    EXPECT_EQ(List("T1"), ids) << "nothing is written";
    EXPECT_EQ(List("T4"), ids);
    EXPECT_TRUE(Logged("9992 owned turrets find no free cell or warehouse slot: they stay out of this battle and "
                       "stay owned"));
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

// A battle whose tables failed holds the player's progress: whatever is tried, the
// store keeps every value, and the same store with the tables mended brings every
// turret back. Once with a cell that is no number, once with a table file missing.
class HeldBattleTest : public BootstrapTest, public testing::WithParamInterface<const char*> {
protected:
    ProcessTempDir folder_;
    std::filesystem::path data = folder_.path() / "data";
    std::string shippedLevels;

    void SetUp() override {
        std::filesystem::create_directories(data / "Cfg");
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(GATEHOLD_DATA_DIR) / "Cfg"))
            std::filesystem::copy_file(file.path(), data / "Cfg" / file.path().filename());
        engine.resources().SetRoot(data.string());
        shippedLevels = *engine.resources().LoadText("Cfg/LevelData");
    }
    void Break() {
        if (GetParam() == std::string("bad cell")) {
            // Level 43's "Sum" written as a word.
            std::string levels = shippedLevels;
            size_t row = levels.find("\n43,");
            size_t sum = levels.find(',', levels.find(',', row + 1) + 1) + 1;
            levels.replace(sum, levels.find(',', sum) - sum, "two");
            engine.resources().SetText("Cfg/LevelData", levels);
        } else {
            std::filesystem::rename(data / "Cfg/Bounce.csv", folder_.path() / "Bounce.csv");
        }
    }
    void Mend() {
        if (GetParam() == std::string("bad cell"))
            engine.resources().SetText("Cfg/LevelData", shippedLevels);
        else
            std::filesystem::rename(folder_.path() / "Bounce.csv", data / "Cfg/Bounce.csv");
    }
    // Every progress key the seeded store holds, and how many keys it holds.
    std::string Progress() {
        std::string out = std::to_string(engine.store().size()) + " keys";
        for (const char* key : {"T1", "T6", "T1Name", "T6Name", "T11", "T12", "T63", "WarehouseT12", "Coin", "Energy",
                                "Leve", "Init", "MyHPLV"})
            out += std::string(" ") + key + "=" + PlayerPrefs::GetString(key, std::to_string(PlayerPrefs::GetInt(key)));
        return out;
    }
    // A spawner with a template for every kind, so any wave it released would show.
    EnemyManager& Spawner() {
        EnemyManager& spawner = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
        TemplateRef enemy = TemplateRef::Make("Enemy", [](GameObject&) {});
        spawner.GameArr.assign(EnemyManager::kEnemyKinds, enemy);
        spawner.GameBoosArr.assign(EnemyManager::kEnemyKinds, enemy);
        return spawner;
    }
};

TEST_P(HeldBattleTest, WritesNothingOverTheStoreAndTheMendedTablesBringItAllBack) {
    PlayerPrefs::SetInt("Init", 2);
    PlayerPrefs::SetString("T1", "1|2");
    PlayerPrefs::SetInt("T1Name", 2);
    PlayerPrefs::SetInt("T11", 5);
    PlayerPrefs::SetInt("WarehouseT12", 2);
    PlayerPrefs::SetString("T6", "3");
    PlayerPrefs::SetInt("T6Name", 3);
    PlayerPrefs::SetInt("T63", 12);
    PlayerPrefs::SetInt("Coin", 1000);
    PlayerPrefs::SetInt("Energy", 5000);  // above the cap, which a playable battle cuts
    PlayerPrefs::SetInt("Leve", 43);
    const std::string seeded = Progress();
    Break();
    Open();
    EnemyManager& spawner = Spawner();
    Step();
    EXPECT_TRUE(Turrets().empty());
    EXPECT_EQ(bootstrap->T1Array, (std::vector<int32_t>{1, 2})) << "the arrays still mirror the store";
    bootstrap->UIitem = cellSlots[0];
    for (int kind = 1; kind <= 6; ++kind) {
        std::array<void (GameManager::*)(int), 6> buy = {&GameManager::BuyInsT1, &GameManager::BuyInsT2,
                                                         &GameManager::BuyInsT3, &GameManager::BuyInsT4,
                                                         &GameManager::BuyInsT5, &GameManager::BuyInsT6};
        (bootstrap->*buy[kind - 1])(10);
    }
    bootstrap->InsT1();
    bootstrap->Novice();
    EXPECT_FALSE(bootstrap->RemoveT(GameObject::Create("T11"))) << "the sale is refused";
    Step(40);  // ten seconds: a playable level would release waves and cut the energy
    EXPECT_TRUE(Turrets().empty());
    EXPECT_EQ(spawner.transform().childCount(), 0);
    EXPECT_EQ(Progress(), seeded);
    EXPECT_TRUE(message->activeSelf()) << "the refusals say why";
    const std::string where = GetParam() == std::string("bad cell") ? "Cfg/LevelData, line" : "Cfg/Bounce";
    EXPECT_EQ(MessageText().rfind(where, 0), 0u) << MessageText();

    Mend();
    for (GameObject* root : engine.roots()) Destroy(root);
    Step();
    cellSlots.clear();
    depotSlots.clear();
    Open();
    EXPECT_EQ(TurretNames(), (std::vector<std::string>{"T11", "T12", "T63"}));
    EXPECT_EQ(SlotOf("T12"), "depot 0");
    EXPECT_EQ(Progress(), seeded) << "placing the turrets writes nothing";
    Step();
    EXPECT_FALSE(message->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldBattleTest, testing::Values("bad cell", "missing table"),
                         [](const auto& info) { return info.index == 0 ? "BadCell" : "MissingTable"; });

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
