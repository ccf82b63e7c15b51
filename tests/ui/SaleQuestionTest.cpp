// The sale question of the information panel, with the game's own turrets and tables:
// whatever the player does while it is up (another card, the close button, a test key,
// a drag), a Confirm pays exactly what the turret it removes is worth, never the value
// of another turret or of a level it no longer has.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "card_scene.h"
#include "names/Messages.h"
#include "platform/Input.h"
#include "progress/KavrelPlayerprefs.h"
#include "scenes/templates/TurretTemplates.h"

namespace card_test {
namespace {

constexpr int kCoins = 100000;
// The turrets of the test, by kind and level.
constexpr int kFrost = 3, kCannon = 1, kMortar = 2;
constexpr int kCannonLevel = 30, kMortarLevel = 2;

// What the loaded tables make of them: sales pay 60 % of the Gold of levels 1 .. level,
// an upgrade costs the Gold of the level it leaves.
int FrostSale() { return SaleByTable(kFrost, 1); }
int CannonSale() { return SaleByTable(kCannon, kCannonLevel); }
int CannonUpgrade() { return TableRow(kCannon, kCannonLevel).Gold; }
int MortarSale(int level) { return SaleByTable(kMortar, level); }
int MortarUpgrade() { return TableRow(kMortar, kMortarLevel).Gold; }

class SaleQuestion : public CardScene {
protected:
    TurretTemplates templates = MakeTurretTemplates();
    // A frost mortar at level 1, a cannon at level 30 and a mortar at level 2, each on a cell.
    GameObject* frost = &Owned(kFrost, 1, 1);
    GameObject* cannon = &Owned(kCannon, 2, kCannonLevel);
    GameObject* mortar = &Owned(kMortar, 1, kMortarLevel);
    // Where the question's Confirm lies when it shows.
    glm::vec2 confirmAt{};

    SaleQuestion() {
        prefs::Coin.Set(kCoins);
        ui->Reinforce->SetActive(true);
        Reinforce(widgets::reinforce::kSellConfirm)->SetActive(true);
        confirmAt = Centre(*Reinforce(widgets::reinforce::kConfirmIn));
        Reinforce(widgets::reinforce::kSellConfirm)->SetActive(false);
        ui->Reinforce->SetActive(false);
        Frame();
    }

    // A turret as the bootstrap makes one, in the inventory, its card on the next cell.
    GameObject& Owned(int kind, int id, int level) {
        const std::string name = "T" + std::to_string(kind) + std::to_string(id);
        PlayerPrefs::SetInt(name, level);
        GameObject& turret = Instantiate(templates[static_cast<size_t>(kind - 1)], {0, 0, 0}, {1, 0, 0, 0}, gun);
        turret.SetName(name);
        turret.BroadcastMessage(messages::turret::SetName, std::to_string(id));
        std::vector<int32_t> ids = Ids(kind);
        ids.push_back(id);
        KavrelPlayerprefs::SetIntArray("T" + std::to_string(kind), ids);
        pickup->NOPickupWarehouse(turret, kind - 1, kind - 1);
        return turret;
    }
    std::vector<int32_t> Ids(int kind) const { return KavrelPlayerprefs::GetIntArray("T" + std::to_string(kind)); }
    GameObject& CardOf(const GameObject& turret) {
        for (int i = 0; i < 4; ++i) {
            if (GameObject* card = CardIn(CellSlot(i)); card && UPickup::TurretOf(*card) == &turret) return *card;
            if (GameObject* card = CardIn(DepotSlot(i)); card && UPickup::TurretOf(*card) == &turret) return *card;
        }
        ADD_FAILURE() << "no card for " << turret.name();
        return *CardIn(CellSlot(0));
    }

public:
    bool QuestionUp() const { return Reinforce(widgets::reinforce::kSellConfirm)->activeInHierarchy(); }

    // What the player does, by mouse and test keys.
    void Open(const GameObject& turret) { Click(Child(CardOf(turret), 0)); }
    void AskToSell(const GameObject& turret) {
        Open(turret);
        Click(*Reinforce(widgets::reinforce::kSellIn));
        ASSERT_TRUE(QuestionUp());
    }
    // A click where Confirm lies: it does nothing once the question is hidden.
    void ClickConfirm() {
        mouse.Click(confirmAt);
        Frame();
    }
    void ConfirmSale() {
        ASSERT_TRUE(QuestionUp());
        ClickConfirm();
    }
    void Keep() { Click(*Reinforce(widgets::reinforce::kCancelIn)); }
    void CloseThePanel() { Click(*Reinforce(widgets::reinforce::kCloseIn)); }
    void PressKey(KeyCode key) {
        engine.input().BeginFrame();
        engine.input().PressKey(key);
        engine.RunFrame(kDt);
        engine.input().ReleaseKey(key);
        Frame();
    }
    void DragToWarehouse(const GameObject& turret) {
        Drag(CardOf(turret), DepotSlot(0));
        Frame();
    }
};

struct Path {
    const char* name;
    std::function<void(SaleQuestion&, GameObject& frost, GameObject& cannon, GameObject& mortar)> play;
    // The coins at the end, read from the tables once the battle has loaded them.
    std::function<int()> coins;
    std::vector<int32_t> cannons, mortars, frosts;
};

void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

class SaleQuestionTest : public SaleQuestion, public ::testing::WithParamInterface<Path> {};

using SQ = SaleQuestion;

const std::vector<Path> kPaths = {
    {"ConfirmSellsTheAskedTurret",
     [](SQ& t, GameObject& frost, GameObject&, GameObject&) {
         t.AskToSell(frost);
         t.ConfirmSale();
     },
     [] { return kCoins + FrostSale(); },
     {2},
     {1},
     {}},
    // The exploit: asked over a cheap turret, shown the dear one, confirmed.
    {"AnotherCardsBadgeHidesTheQuestion",
     [](SQ& t, GameObject& frost, GameObject& cannon, GameObject&) {
         t.AskToSell(frost);
         t.Open(cannon);
         t.ClickConfirm();
     },
     [] { return kCoins; },
     {2},
     {1},
     {1}},
    {"AfterAnotherCardItsOwnQuestionSellsIt",
     [](SQ& t, GameObject& frost, GameObject& cannon, GameObject&) {
         t.AskToSell(frost);
         t.AskToSell(cannon);
         t.ConfirmSale();
     },
     [] { return kCoins + CannonSale(); },
     {},
     {1},
     {1}},
    {"ClosingThePanelHidesTheQuestion",
     [](SQ& t, GameObject& frost, GameObject& cannon, GameObject&) {
         t.AskToSell(frost);
         t.CloseThePanel();
         t.Open(cannon);
         t.ClickConfirm();
     },
     [] { return kCoins; },
     {2},
     {1},
     {1}},
    // Z sells every cannon by itself and puts it back to level 1.
    {"TheSaleKeyHidesTheQuestionOverTheTurretItSold",
     [](SQ& t, GameObject&, GameObject& cannon, GameObject&) {
         t.AskToSell(cannon);
         t.PressKey(KeyCode::Z);
         t.ClickConfirm();
     },
     [] { return kCoins + CannonSale(); },
     {2},
     {1},
     {1}},
    {"TheMortarsUpgradeKeyHidesItsQuestion",
     [](SQ& t, GameObject&, GameObject&, GameObject& mortar) {
         t.AskToSell(mortar);
         t.PressKey(KeyCode::X);
         t.ClickConfirm();
     },
     [] { return kCoins - MortarUpgrade(); },
     {2},
     {1},
     {1}},
    {"AskedAgainAfterAnUpgradeTheSalePaysTheNewLevel",
     [](SQ& t, GameObject&, GameObject&, GameObject& mortar) {
         t.AskToSell(mortar);
         t.PressKey(KeyCode::X);
         t.AskToSell(mortar);
         t.ConfirmSale();
     },
     [] { return kCoins - MortarUpgrade() + MortarSale(kMortarLevel + 1); },
     {2},
     {},
     {1}},
    // Space upgrades the cannons only: the mortar's question still fits it.
    {"AnotherTurretsUpgradeLeavesTheQuestion",
     [](SQ& t, GameObject&, GameObject&, GameObject& mortar) {
         t.AskToSell(mortar);
         t.PressKey(KeyCode::Space);
         t.ConfirmSale();
     },
     [] { return kCoins - CannonUpgrade() + MortarSale(kMortarLevel); },
     {2},
     {},
     {1}},
    {"DraggingTheCardHidesTheQuestion",
     [](SQ& t, GameObject& frost, GameObject&, GameObject&) {
         t.AskToSell(frost);
         t.DragToWarehouse(frost);
         t.ClickConfirm();
     },
     [] { return kCoins; },
     {2},
     {1},
     {1}},
    {"KeepLeavesEverything",
     [](SQ& t, GameObject& frost, GameObject&, GameObject&) {
         t.AskToSell(frost);
         t.Keep();
         t.ClickConfirm();
     },
     [] { return kCoins; },
     {2},
     {1},
     {1}},
};

TEST_P(SaleQuestionTest, EndsWithTheCoinsOfTheTurretsReallySold) {
    const Path& path = GetParam();
    path.play(*this, *frost, *cannon, *mortar);
    EXPECT_FALSE(QuestionUp());
    EXPECT_EQ(prefs::Coin.Get(), path.coins());
    EXPECT_EQ(Ids(1), path.cannons);
    EXPECT_EQ(Ids(2), path.mortars);
    EXPECT_EQ(Ids(3), path.frosts);
}

INSTANTIATE_TEST_SUITE_P(Paths, SaleQuestionTest, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace card_test
