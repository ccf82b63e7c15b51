// The turret cards: placement on cells and in the warehouse, cell slots bought with
// coins, the information panel's texts, the upgrade of a stored turret and the sale.
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "card_scene.h"
#include "progress/KavrelPlayerprefs.h"
#include "scenes/pictures/TurretPictures.h"

namespace card_test {
namespace {

using UPickupTest = CardScene;

// Puts a turret of kind 3 on the first cell and follows it through the card's name, tag, picture
// and level, the counter, the slot's name and the turret's place in the field. The card and the
// turret stay separate objects: the card refers to the turret through Ta, and the turret remains a
// child of Gun.
TEST_F(UPickupTest, ACardShowsItsTurretAndStandsItOnTheCellsMountPoint) {
    GameObject& turret = Turret("T37", 7);
    pickup->NOPickupWarehouse(turret, 2, 2);
    GameObject* card = CardIn(CellSlot(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), "3");
    EXPECT_EQ(card->tag(), "UItem");
    EXPECT_EQ(card->GetComponent<Image>()->sprite, pictures::kTurrets[2]);
    EXPECT_EQ(TextOf(&Child(*card, 1)), "lv7");
    EXPECT_EQ(card->GetComponent<UDragMove>()->Ta.get(), &turret);
    EXPECT_TRUE(turret.activeSelf());
    EXPECT_EQ(pickup->TempTurretNum, 1);
    EXPECT_EQ(pickup->SlotOf(turret), "cell 0");
    glm::vec3 mount = mounts[0]->transform().position();
    EXPECT_FLOAT_EQ(turret.transform().position().x, mount.x);
    EXPECT_FLOAT_EQ(turret.transform().position().z, mount.z);
    EXPECT_EQ(turret.transform().parent(), &gun->transform()) << "a turret stays under Gun";
}

// Four unlocked cells: the loader fills them, then the warehouse, then nothing is left.
TEST_F(UPickupTest, PickupFillsTheUnlockedCellsThenTheWarehouse) {
    std::vector<GameObject*> turrets;
    // Nine turrets for eight places: 1 to 4 go to the cells, 5 to 8 to the warehouse, and the
    // ninth finds no slot. TempTurretNumbool turns true with the fourth, when the last unlocked
    // cell is taken.
    for (int n = 1; n <= 9; ++n) {
        turrets.push_back(&Turret("T1" + std::to_string(n)));
        pickup->Pickup(*turrets.back(), 0, 0);
        EXPECT_EQ(pickup->TempTurretNumbool, n >= 4) << "after turret " << n;
    }
    EXPECT_EQ(pickup->TempTurretNum, 4);
    for (int i = 0; i < 4; ++i) {
        // Turret i stands on cell i, and turret i + 4 lies in depot i, where it is switched off.
        EXPECT_EQ(pickup->SlotOf(*turrets[static_cast<size_t>(i)]), "cell " + std::to_string(i));
        EXPECT_EQ(pickup->SlotOf(*turrets[static_cast<size_t>(i + 4)]), "depot " + std::to_string(i));
        EXPECT_FALSE(turrets[static_cast<size_t>(i + 4)]->activeSelf());
        EXPECT_EQ(CardIn(DepotSlot(i))->tag(), "TaStore");
    }
    EXPECT_EQ(CardIn(CellSlot(4)), nullptr) << "cell 4 is locked";
    EXPECT_EQ(pickup->SlotOf(*turrets[8]), "");
    EXPECT_TRUE(turrets[8]->activeSelf()) << "a turret without a card stays on the field";
}

TEST_F(UPickupTest, AFullWarehouseMakesNoCardAndLeavesTheTurretActive) {
    // Fills the four places of the warehouse directly, without trying the cells first.
    for (int n = 0; n < 4; ++n) pickup->PickupWarehouse(Turret("T2" + std::to_string(n)), 1, 1);
    GameObject& fifth = Turret("T24");
    pickup->PickupWarehouse(fifth, 1, 1);
    EXPECT_EQ(pickup->SlotOf(fifth), "");
    EXPECT_TRUE(fifth.activeSelf());
    // The counter counts cards placed on cells, so storing four turrets leaves it at 0.
    EXPECT_EQ(pickup->TempTurretNum, 0);
}

TEST_F(UPickupTest, APurchaseCardGoesOntoTheChosenSlotAndLeavesTheCountersAlone) {
    GameObject& stored = Turret("T41");
    stored.SetActive(false);
    // This overload is given its slot, so it does not search for a free one. The slot decides the
    // card's tag: TaStore in the warehouse, UItem on a cell.
    pickup->Pickup(DepotSlot(2), stored, 3, 3);
    EXPECT_EQ(CardIn(DepotSlot(2))->tag(), "TaStore");
    EXPECT_FALSE(stored.activeSelf());
    GameObject& fielded = Turret("T42");
    pickup->Pickup(CellSlot(3), fielded, 3, 3);
    EXPECT_EQ(CardIn(CellSlot(3))->tag(), "UItem");
    // Still 0 although a card now lies on cell 3, since only the placements that look for a slot
    // themselves move the counters.
    EXPECT_EQ(pickup->TempTurretNum, 0);
    EXPECT_FALSE(pickup->TempTurretNumbool);
}

TEST_F(UPickupTest, CellSlotsUnlockForCoins) {
    for (int i = 0; i < kCellPlaces; ++i) {
        EXPECT_EQ(CellSlot(i).tag(), i < 4 ? "UCell" : "Lock") << i;
        EXPECT_EQ(CellSlot(i).GetComponent<Image>()->sprite, i < 4 ? pictures::kCellOpen : pictures::kCellLocked) << i;
    }
    // 999 is one coin short and must change nothing, while exactly 1000 is enough and leaves 0.
    prefs::Coin.Set(999);
    pickup->TurretNum(1000);
    EXPECT_EQ(Message(), "Short Coins");
    EXPECT_EQ(prefs::TurretNums.Get(), 4);
    EXPECT_EQ(prefs::Coin.Get(), 999);
    prefs::Coin.Set(1000);
    pickup->TurretNum(1000);
    EXPECT_EQ(prefs::TurretNums.Get(), 5);
    EXPECT_EQ(prefs::Coin.Get(), 0);
    // The first cell bought beyond the starting four brings PTLV to 2.
    EXPECT_EQ(ui->PTLV, 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(CellSlot(i).tag(), i < 5 ? "UCell" : "Lock") << i;
}

// A hand-edited negative count unlocks the first run's four cells and never makes a
// purchase pay the player; a price no purchase can pay is refused as too dear.
TEST_F(UPickupTest, ANegativeCellCountCountsAsFourAndNoPriceOutsideTheIntRangeIsPaid) {
    prefs::TurretNums.Set(-5);
    prefs::Coin.Set(5000);
    // Called without a price it buys nothing and only brings the slots in line with the stored
    // count, here -5 read as 4.
    pickup->TurretNum();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(CellSlot(i).tag(), i < 4 ? "UCell" : "Lock") << i;
    // Subtracting -1250 would add coins, and INT_MAX + 1 does not fit an int. The sum is made in
    // 64 bits so that it does not overflow before it reaches the call.
    for (std::int64_t price : {std::int64_t{-1250}, std::int64_t{INT_MAX} + 1}) {
        pickup->TurretNum(price);
        EXPECT_EQ(Message(), "Short Coins") << price;
        EXPECT_EQ(prefs::Coin.Get(), 5000) << price;
        EXPECT_EQ(prefs::TurretNums.Get(), -5) << price;
    }
    pickup->TurretNum(1000);
    // The purchase counts from the 4 that -5 is read as, so the store now holds 5 and not -4.
    EXPECT_EQ(prefs::TurretNums.Get(), 5);
    EXPECT_EQ(prefs::Coin.Get(), 4000);
    EXPECT_EQ(ui->PTLV, 2);
    EXPECT_EQ(CellSlot(4).tag(), "UCell");
    // The count was read many times above, yet the warning about it is given once.
    EXPECT_EQ(WarningsNaming(engine, "TurretNums"), 1);
}

// ---------------------------------------------------------------------------------
// Information panel

class InfoPanelTest : public CardScene {
protected:
    // Opens the panel as a click on the card's badge does.
    GameObject& OpenCardOf(GameObject& turret, int kind) {
        // Kinds count from 1 and the picture and template indexes from 0, hence kind - 1.
        pickup->NOPickupWarehouse(turret, kind - 1, kind - 1);
        // Cells fill from the first one on, so the newest card is on cell TempTurretNum - 1. This
        // holds only while an unlocked cell is free for the turret.
        GameObject& card = *CardIn(CellSlot(pickup->TempTurretNum - 1));
        Frame();
        // Child 0 of a card is its badge and child 1 its level text.
        Click(Child(card, 0));
        return card;
    }
};

TEST_F(InfoPanelTest, TheBadgeOpensThePanelWithTheLevelsStatisticsAndSaleValue) {
    GameObject& card = OpenCardOf(Turret("T12", 2), 1);
    EXPECT_TRUE(ui->Reinforce->activeSelf());
    EXPECT_EQ(UPickup::OpenPanel(), "Reinforce");
    // The expected values come from the game's own table, so the test holds when the numbers in
    // the table are changed.
    const TurretLevelRow2 row = TableRow(1, 2);
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kDescribeIn)), row.Describe);
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kLevelIn)), "Lv 2");
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kAttackIn)), PanelNumber(row.Attack));
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kAttackSpeedIn)), PanelNumber(row.AttackSpeed));
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kUpgradePriceIn)), std::to_string(row.Gold));
    // 60 % of the prices of levels 1 and 2, truncated.
    EXPECT_EQ(pickup->SellCoin, SaleByTable(1, 2));
    EXPECT_EQ(TextOf(&Child(card, 1)), "lv2");
    EXPECT_EQ(Reinforce(widgets::reinforce::kPictureIn)->GetComponent<Image>()->sprite, pictures::kTurrets[0]);
}

TEST_F(InfoPanelTest, FractionalStatisticsReadAsPlainDecimals) {
    const auto row = DataCtrl::Instance().LoadTTurretSpeedID(2);
    ASSERT_TRUE(row);
    OpenCardOf(Turret("T31", 2), 3);
    // Reading the text back must give exactly the same float, so the panel may not round away
    // digits that matter.
    EXPECT_EQ(std::stof(TextOf(Reinforce(widgets::reinforce::kAttackSpeedIn))), row->AttackSpeed);
    // An 'e' would mean that the number was written with an exponent, such as 1e+06.
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kAttackIn)).find('e'), std::string::npos);
}

TEST_F(InfoPanelTest, ALevelPastTheTableShowsTheLastRow) {
    const int lastLevel = turret_levels::LastLevel(DataCtrl::Instance().dicBounceData);
    const auto last = DataCtrl::Instance().LoadBounceID(lastLevel);
    ASSERT_TRUE(last);
    // 150 levels past the table. The panel and the card must both show the last level that has a
    // row, not the stored number.
    GameObject& card = OpenCardOf(Turret("T61", lastLevel + 150), 6);
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kLevelIn)), "Lv " + std::to_string(lastLevel));
    EXPECT_EQ(TextOf(&Child(card, 1)), "lv" + std::to_string(lastLevel));
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kDescribeIn)), last->Describe);
}

// Below 1 a stored level counts as 1 (told once, the store keeps it); past the table it
// reads the last row, and sells as the last row's level.
TEST_F(InfoPanelTest, HandEditedLevelsCountAsOneOrTheLastRow) {
    const int lastLevel = turret_levels::LastLevel(DataCtrl::Instance().dicTowerCsvData);
    struct Case {
        const char* name;
        int stored;
        int readLevel;
        int warnings;
    };
    // Stored 0 and -7 both read as level 1 with one warning each. INT_MAX reads as the last level
    // without a warning, since a level that is too high is not treated as damaged.
    const Case cases[] = {
        {"T11", 0, 1, 1},
        {"T12", -7, 1, 1},
        {"T13", INT_MAX, lastLevel, 0},  // sells for the Gold of every row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& card = OpenCardOf(Turret(c.name, c.stored), 1);
        EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kLevelIn)), "Lv " + std::to_string(c.readLevel));
        EXPECT_EQ(TextOf(&Child(card, 1)), "lv" + std::to_string(c.readLevel));
        // The sale value follows the level that was read, not the stored one, so a huge stored
        // level cannot raise the price beyond the sum of the table's rows.
        EXPECT_EQ(pickup->SellCoin, SaleByTable(1, c.readLevel));
        EXPECT_EQ(WarningsNaming(engine, c.name), c.warnings);
        // Reading corrects the level only for use; the stored value stays as it was.
        EXPECT_EQ(PlayerPrefs::GetInt(c.name), c.stored);
    }
}

TEST_F(InfoPanelTest, ANameOfNoTurretKindKeepsThePanelsTexts) {
    OpenCardOf(Turret("T12", 2), 1);
    GameObject& odd = Turret("X12", 5);
    GameObject& card = *CardIn(CellSlot(0));
    // X12 has no card of its own, so it is opened with the card of T12. Its level is 5, so "Lv 2"
    // below shows that the texts are still those of T12.
    pickup->OnClick(odd, 0, card);
    EXPECT_TRUE(ui->Reinforce->activeSelf());
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kLevelIn)), "Lv 2");
    EXPECT_EQ(pickup->SellCoin, SaleByTable(1, 2));
}

TEST_F(InfoPanelTest, AStoredTurretIsUpgradedAndStaysStored) {
    GameObject& turret = Turret("T21", 1);
    pickup->PickupWarehouse(turret, 1, 1);
    GameObject& card = *CardIn(DepotSlot(0));
    Frame();
    Click(Child(card, 0));
    Click(*Reinforce(widgets::reinforce::kUpgradeIn));
    UpgradeProbe& probe = *turret.GetComponent<UpgradeProbe>();
    // The probe notes for each upgrade whether the turret was active. A single true means one
    // upgrade, made while the stored turret was switched on for it, and the next check finds it
    // switched off again.
    EXPECT_EQ(probe.upgradedWhileActive, std::vector<bool>{true});
    EXPECT_FALSE(turret.activeSelf());
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kLevelIn)), "Lv 2");
    EXPECT_EQ(TextOf(&Child(card, 1)), "lv2");
}

TEST_F(InfoPanelTest, TheRangeRingShowsWhileTheTurretIsSelected) {
    GameObject& turret = Turret("T11");
    // The ring is found by its name among the turret's children. It starts hidden, so that opening
    // the panel has to be what shows it.
    GameObject& ring = GameObject::Create("RangeRing", &turret);
    ring.SetActive(false);
    OpenCardOf(turret, 1);
    EXPECT_TRUE(ring.activeSelf());
    Click(*Reinforce(widgets::reinforce::kCloseIn));
    EXPECT_FALSE(ring.activeSelf());
    EXPECT_FALSE(ui->Reinforce->activeSelf());
    EXPECT_EQ(prefs::InitClose.Get(), 1);
    EXPECT_EQ(UPickup::OpenPanel(), "");
}

// ---------------------------------------------------------------------------------
// Sale

class SaleTest : public InfoPanelTest {
protected:
    // The stored list under T1 names both turrets, to match the T11 and T12 created here. T12 is
    // made first and so is the first child of Gun, and it keeps T11 from being the last turret.
    // The 10 coins are the base that later sums are compared with.
    void SetUp() override {
        KavrelPlayerprefs::SetIntArray("T1", {1, 2});
        prefs::Coin.Set(10);
        Turret("T12");
        sold = &Turret("T11");
        card = &OpenCardOf(*sold, 1);
    }
    void Sell() {
        Click(*Reinforce(widgets::reinforce::kSellIn));
        Click(*Reinforce(widgets::reinforce::kConfirmIn));
        // Destroyed objects go at the end of a frame, so one frame has to pass before a test looks
        // at what is left.
        Frame();
    }
    // "Can't sell", the confirmation still open, nothing paid or removed.
    void ExpectRefused() {
        EXPECT_EQ(Message(), "Can't sell");
        EXPECT_TRUE(Reinforce(widgets::reinforce::kSellConfirm)->activeSelf());
        EXPECT_EQ(prefs::Coin.Get(), 10);
        EXPECT_TRUE(ObjectRef(sold));
        EXPECT_TRUE(ObjectRef(card));
        EXPECT_EQ(KavrelPlayerprefs::GetIntArray("T1"), (std::vector<int32_t>{1, 2}));
    }
    GameObject* sold = nullptr;
    GameObject* card = nullptr;
};

TEST_F(SaleTest, SellingPaysSixtyPercentAndRemovesTurretAndCard) {
    // Worked out before the sale, while the level can still be looked up for the expected sum.
    const int sale = SaleByTable(1, 1);
    Click(*Reinforce(widgets::reinforce::kSellIn));
    EXPECT_EQ(TextOf(Reinforce(widgets::reinforce::kSellTextIn)), "Sell " + std::to_string(sale) + "Coin");
    // These references are taken while both objects live and turn false once they are destroyed,
    // which a plain pointer could not tell.
    ObjectRef turret(sold), shown(card);
    Click(*Reinforce(widgets::reinforce::kConfirmIn));
    Frame();
    EXPECT_EQ(prefs::Coin.Get(), 10 + sale);
    // Only the id of the sold T11 leaves the list; the 2 of T12 stays.
    EXPECT_EQ(KavrelPlayerprefs::GetIntArray("T1"), std::vector<int32_t>{2});
    EXPECT_FALSE(turret);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(ui->Reinforce->activeSelf());
    EXPECT_FALSE(Reinforce(widgets::reinforce::kSellConfirm)->activeSelf());
}

TEST_F(SaleTest, ASaleNearTheCoinLimitStopsAtIt) {
    // With room for only 10 more coins, a larger payment must stop at INT_MAX instead of wrapping
    // round to a negative number.
    prefs::Coin.Set(INT_MAX - 10);
    Sell();
    EXPECT_EQ(prefs::Coin.Get(), INT_MAX);
    EXPECT_FALSE(ObjectRef(sold));
}

TEST_F(SaleTest, CancelKeepsTheTurret) {
    Click(*Reinforce(widgets::reinforce::kSellIn));
    Click(*Reinforce(widgets::reinforce::kCancelIn));
    EXPECT_FALSE(Reinforce(widgets::reinforce::kSellConfirm)->activeSelf());
    EXPECT_TRUE(ui->Reinforce->activeSelf());
    EXPECT_EQ(prefs::Coin.Get(), 10);
}

TEST_F(SaleTest, TheTutorialRunRefusesTheSale) {
    // Set after the panel was opened in SetUp, so the refusal has to come from a check made at the
    // sale itself.
    prefs::Init.Set(prefs::kInitTutorial);
    Sell();
    ExpectRefused();
}

TEST_F(SaleTest, TheLastTurretUnderGunIsNotSold) {
    // Child 0 of Gun is T12. After the frame has removed it, T11 is the last turret there.
    Destroy(&Child(*gun, 0));
    Frame();
    Sell();
    ExpectRefused();
}

TEST_F(SaleTest, ANameThatIsNoIdRefusesTheSaleAndPaysNothing) {
    // After the kind "T1" comes "x", which is no number, so no entry of the stored list can be
    // matched and removed. The sale is refused before anything is paid.
    sold->SetName("T1x");
    Sell();
    ExpectRefused();
}

}  // namespace
}  // namespace card_test
