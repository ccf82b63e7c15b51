// The turret inventory of a running battle: purchases, the ids they issue, removal of
// sold turrets, and the counters the bootstrap keeps every frame.
#include "bootstrap_fixture.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "turrets/Turret2.h"

using battle_test::BootstrapTest;

namespace {

// A returning player's battle with nothing owned yet.
class InventoryTest : public BootstrapTest {
protected:
    // The battle opens here, before a test's body runs, so whatever a test stores was not there
    // when the bootstrap started.
    InventoryTest() {
        PlayerPrefs::SetInt("Init", 2);
        Open();
    }

    // The purchase takes its target from UIitem, so the slot has to be set before the call. A kind
    // outside 1 to 6 buys nothing.
    void Buy(int kind, int price, GameObject* slot) {
        bootstrap->UIitem = slot;
        switch (kind) {
            case 1: bootstrap->BuyInsT1(price); break;
            case 2: bootstrap->BuyInsT2(price); break;
            case 3: bootstrap->BuyInsT3(price); break;
            case 4: bootstrap->BuyInsT4(price); break;
            case 5: bootstrap->BuyInsT5(price); break;
            case 6: bootstrap->BuyInsT6(price); break;
        }
    }
};

TEST_F(InventoryTest, APurchaseAtThePriceTakesEveryCoin) {
    prefs::Coin.Set(100);
    Buy(2, 100, cellSlots[2]);
    EXPECT_EQ(prefs::Coin.Get(), 0);
    EXPECT_EQ(TurretNames(), (std::vector<std::string>{"T21"}));
    GameObject* turret = Turret("T21");
    EXPECT_EQ(turret->GetComponent<Turret2>()->TurretName, "T21");
    EXPECT_TRUE(turret->activeSelf());
    EXPECT_EQ(SlotOf("T21"), "cell 2") << "the card goes onto the slot the player chose";
    // The list holds the ids owned and T2Name the last id issued; after a first purchase both are
    // 1.
    EXPECT_EQ(List("T2"), "1");
    EXPECT_EQ(PlayerPrefs::GetInt("T2Name"), 1);
    EXPECT_FALSE(message->activeSelf());
}

// One coin short, 100 against 101, is enough to refuse.
TEST_F(InventoryTest, APurchaseBelowThePriceChangesNothingButTheMessage) {
    prefs::Coin.Set(100);
    Buy(2, 101, cellSlots[2]);
    EXPECT_EQ(prefs::Coin.Get(), 100);
    EXPECT_TRUE(Turrets().empty());
    // HasKey is asked because a refused purchase must not even create the keys, which reading a
    // default value would not show.
    EXPECT_FALSE(PlayerPrefs::HasKey("T2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("T2Name"));
    EXPECT_TRUE(message->activeSelf());
    EXPECT_EQ(MessageText(), "金币不足");
}

TEST_F(InventoryTest, ATurretBoughtIntoTheWarehouseIsStoredAway) {
    prefs::Coin.Set(500);
    Buy(6, 300, depotSlots[3]);
    GameObject* turret = Turret("T61");
    ASSERT_NE(turret, nullptr);
    EXPECT_FALSE(turret->activeSelf());
    EXPECT_EQ(SlotOf("T61"), "depot 3");
    // Child 0 of the slot is the turret's card; its tag marks it as stored, while the turret
    // object itself is inactive.
    EXPECT_EQ(depotSlots[3]->transform().GetChild(0).gameObject().tag(), "TaStore");
    EXPECT_EQ(prefs::Coin.Get(), 200);
}

TEST_F(InventoryTest, IdsCountOnPerKindAndARemovalKeepsTheOthersInOrder) {
    prefs::Coin.Set(1000);
    for (int n = 0; n < 3; ++n) Buy(4, 10, cellSlots[n]);
    Buy(1, 10, cellSlots[3]);
    EXPECT_EQ(TurretNames(), (std::vector<std::string>{"T41", "T42", "T43", "T11"}));
    EXPECT_EQ(List("T4"), "1|2|3");
    EXPECT_EQ(List("T1"), "1") << "each kind has its own counter";
    // The map is keyed by position in the list, from 0. Taking out id 2, at position 1, leaves
    // keys 0 and 2 with a gap instead of moving id 3 down.
    EXPECT_TRUE(bootstrap->RemoveT(*Turret("T42")));
    EXPECT_EQ(List("T4"), "1|3");
    EXPECT_EQ(bootstrap->T4Dic, (std::map<int, int32_t>{{0, 1}, {2, 3}})) << "rebuilt from the store, then the sold id taken out";
    // Three purchases left the counter at 3, so the next id is 4. Numbering by the length of the
    // list, now two, would issue 3 again while T43 still has it.
    Buy(4, 10, cellSlots[4]);
    EXPECT_EQ(List("T4"), "1|3|4") << "ids are never reused";
}

// An empty list is removed from the store as a key. The counter outlives it, so that numbering
// goes on after id 1.
TEST_F(InventoryTest, RemovingTheLastTurretOfAKindDeletesItsList) {
    prefs::Coin.Set(10);
    Buy(5, 10, cellSlots[0]);
    ASSERT_EQ(List("T5"), "1");
    EXPECT_TRUE(bootstrap->RemoveT(*Turret("T51")));
    EXPECT_FALSE(PlayerPrefs::HasKey("T5"));
    EXPECT_EQ(PlayerPrefs::GetInt("T5Name"), 1) << "the counter stays";
}

// RemoveT works from the object's name and the stored list, so bare objects serve here, and a list
// written after the battle opened is the one it edits.
TEST_F(InventoryTest, NamesThatAreNoTurretsRefuseTheRemoval) {
    PlayerPrefs::SetString("T3", "1|2");
    struct Case {
        std::string name;
        bool removed;
        std::string list;
    };
    // The cases share one stored list and run in order, so T32, the only one that changes it,
    // comes last. The result tells whether the name could be read as a turret, not whether its id
    // was listed: T39 gives true.
    for (const Case& c : std::vector<Case>{
             {"Gun", false, "1|2"},   // no kind prefix
             {"T7", false, "1|2"},    // no such kind
             {"T3x", false, "1|2"},   // the id is no number
             {"T3", false, "1|2"},    // no id at all
             {"T39", true, "1|2"},    // not in the list: stored back as it was
             {"T32", true, "1"},
         }) {
        GameObject& object = GameObject::Create(c.name);
        EXPECT_EQ(bootstrap->RemoveT(object), c.removed) << c.name;
        EXPECT_EQ(List("T3"), c.list) << c.name;
    }
}

// Id 1 is readable and is the one being sold, yet the bad entry behind it refuses the whole
// removal. Writing back only what could be read would lose the rest of the list.
TEST_F(InventoryTest, AListThatCannotBeReadIsLeftAloneByARemoval) {
    PlayerPrefs::SetString("T1", "1|two");
    EXPECT_FALSE(bootstrap->RemoveT(GameObject::Create("T11")));
    EXPECT_EQ(List("T1"), "1|two");
}

TEST_F(InventoryTest, DebugLinesOfPurchaseAndSale) {
    bootstrap->DebugSwitch = true;
    prefs::Coin.Set(5);
    Buy(3, 10, cellSlots[0]);
    EXPECT_TRUE(Logged("金币不足"));
    // This one succeeds with exactly 5 coins, which gives the sale below a T31 to remove.
    Buy(3, 5, cellSlots[0]);
    bootstrap->RemoveT(*Turret("T31"));
    EXPECT_TRUE(Logged("出售"));
    // A refused removal logs the name it could not use.
    bootstrap->RemoveT(GameObject::Create("Gun2"));
    EXPECT_TRUE(Logged("Gun2"));
}

// The cap is MFLVNum raised by BigCB percent, with the fraction cut off: 300 and 4 give 312.
// Energy at or below it, such as 311, stays as stored; anything above is written back as the cap.
TEST_F(InventoryTest, EnergyIsCutToItsCapEveryFrame) {
    Text& counter = GameObject::Create("Energy").AddComponent<Text>();
    bootstrap->EnergyText = &counter;
    struct Case {
        int bigCB, mflvNum, energy, stored;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{
             {4, 300, 1000, 312, "312/312"},
             {4, 300, 312, 312, "312/312"},
             {4, 300, 311, 311, "311/312"},
             {1, 300, 5000, 303, "303/303"},
             {41, 350, 9999, 493, "493/493"},  // 1.41 × 350 = 493.5, cut to 493
         }) {
        prefs::BigCB.Set(c.bigCB);
        prefs::MFLVNum.Set(c.mflvNum);
        prefs::Energy.Set(c.energy);
        // The cut and the text both happen in the frame, so the three values have to be stored
        // before it.
        Step();
        EXPECT_EQ(prefs::Energy.Get(), c.stored) << c.bigCB << " " << c.energy;
        EXPECT_EQ(counter.text, c.shown);
    }
}

TEST_F(InventoryTest, TheCoinCounterShowsTheStoredCoins) {
    Text& counter = GameObject::Create("Coin").AddComponent<Text>();
    bootstrap->CoinText = &counter;
    prefs::Coin.Set(1234);
    Step();
    EXPECT_EQ(counter.text, "1234");
}

// The factor with the damage spell's boost is the spells' test.
TEST_F(InventoryTest, WithoutTheDamageSpellTheFactorKeepsItsValueAndSaysSo) {
    bootstrap->DebugSwitch = true;
    bootstrap->DamageMultipler = 1.5f;
    // A frame without the spell must leave the factor at 1.5, not set it back to 1.
    Step();
    EXPECT_FLOAT_EQ(bootstrap->DamageMultipler, 1.5f);
    EXPECT_TRUE(Logged("Magic1._Instance: Null"));
}

}  // namespace
