// Levels, upgrades and sales of every kind, each against its own table; the last row;
// the values a kind's projectiles read through its last-created turret.
#include "names/Messages.h"
#include "turret_scene.h"
#include "turrets/Bullets2.h"
#include "turrets/Bullets3.h"
#include "turrets/Bullets4.h"
#include "turrets/Turret.h"
#include "turrets/Turret2.h"
#include "turrets/Turret3.h"
#include "turrets/Turret4.h"
#include "turrets/Turret5.h"
#include "turrets/Turret6.h"
#include "turrets/TurretLevels.h"

namespace turret_test {
namespace {

// Checks how a turret's stored level picks its table row, how upgrades and sales move that level
// and the coins, and how projectiles read values through a kind's _Instance. The level lives in
// PlayerPrefs under the turret's name, such as T11 for kind 1 with id 1, and tests write it there
// directly. PlaceKind, Upgrade and Sell let one loop run over several kinds: the first picks the
// type, the others find the object by name and broadcast a message. Results are read without
// running a frame, except where a start or a destruction has to take effect.
class TurretLevels : public TurretScene {
protected:
    // The level key of the turret with id 1 of `kind`.
    static std::string Key(int kind) { return "T" + std::to_string(kind) + "1"; }

    // Places a turret of `kind` with id 1.
    void PlaceKind(int kind) {
        // PlaceTurret needs the type at compile time, so the number is mapped by hand. Anything
        // outside 1 to 5 places a Turret6.
        switch (kind) {
            case 1:
                PlaceTurret<Turret>({0, 0, 0}, {});
                break;
            case 2:
                PlaceTurret<Turret2>({0, 0, 0}, {});
                break;
            case 3:
                PlaceTurret<Turret3>({0, 0, 0}, {});
                break;
            case 4:
                PlaceTurret<Turret4>({0, 0, 0}, {});
                break;
            case 5:
                PlaceTurret<Turret5>({0, 0, 0}, {});
                break;
            default:
                PlaceTurret<Turret6>({0, 0, 0}, {});
                break;
        }
    }
    // The turret must have been placed first: the result of Find is dereferenced without a check.
    // Kinds placed earlier in a loop do not interfere, as their names differ.
    GameObject& TurretOf(int kind) { return *GameObject::Find(Key(kind)); }
    void Upgrade(int kind) { TurretOf(kind).BroadcastMessage(messages::turret::Upgrades); }
    void Sell(int kind) { TurretOf(kind).BroadcastMessage(messages::turret::Sell); }
};

TEST_F(TurretLevels, TheLevelRowSetsTheStatisticsAndEachKindsExtras) {
    // Stored before placement, because the row is read when the turret gets its name; the checks
    // below then find row 2 without a frame.
    PlayerPrefs::SetInt("T12", 2);
    Turret& cannon = PlaceTurret<Turret>({0, 0, 0}, {}, 2);
    EXPECT_EQ(cannon.TurretName, "T12");
    EXPECT_EQ(cannon.Harm, 30.0f);
    EXPECT_EQ(cannon.attackRateTime, 1.0f);
    EXPECT_EQ(cannon.AttackEnemys, 2.0f);
    EXPECT_EQ(cannon.AttackRanger->radius(), 6.0f);
    EXPECT_EQ(cannon.ReturnLV(), "2");

    Turret2& mortar = PlaceTurret<Turret2>({0, 0, 0}, {}, 1, [](Turret2& t) { t.AttackEnemys = 0.5f; });
    EXPECT_EQ(mortar.BlowRange, 2.0f);
    EXPECT_EQ(mortar.AttackEnemys, 0.5f) << "kinds 2 to 4 keep their template's AttackEnemys";
    Turret3& frost = PlaceTurret<Turret3>({0, 0, 0}, {}, 1, [](Turret3& t) { t.AttackEnemys = 0.5f; });
    EXPECT_EQ(frost.BlowRanger, 2.5f);
    EXPECT_FLOAT_EQ(frost.Setspeed, 0.3f);
    EXPECT_EQ(frost.AttackEnemys, 0.5f);
    Turret4& reaper = PlaceTurret<Turret4>({0, 0, 0}, {}, 1, [](Turret4& t) { t.AttackEnemys = 0.5f; });
    EXPECT_EQ(reaper.SecKill, 10.0f);
    EXPECT_EQ(reaper.AttackEnemys, 0.5f);
    Turret5& lightning = PlaceTurret<Turret5>({0, 0, 0}, {});
    EXPECT_EQ(lightning.AttackEnemys, 1.0f);
    EXPECT_EQ(lightning.SecKill, 7.0f);
    EXPECT_EQ(lightning.Harm, 40.0f);
    EXPECT_EQ(lightning.ReturnLV(), "1");
    Turret6& ricochet = PlaceTurret<Turret6>({0, 0, 0}, {});
    EXPECT_EQ(ricochet.AttackEnemys, 1.0f);
    EXPECT_EQ(ricochet.SecKill2, 0.0f);
    EXPECT_EQ(ricochet.SecKill, 0.0f);
}

TEST_F(TurretLevels, AnUnnamedTurretReadsLevelOneUnderItsDefaultName) {
    // Instantiated directly, not through PlaceTurret, so no name is set. The attack period is
    // already there on creation, but Harm is checked after the step in which the start applies the
    // row.
    GameObject& object = Instantiate(TurretTemplate<Turret>({}), {0, 0, 0}, glm::quat(1, 0, 0, 0));
    Turret& turret = *object.GetComponent<Turret>();
    EXPECT_EQ(turret.TurretName, "Turret");
    EXPECT_EQ(turret.attackRateTime, 1.0f);
    Step();
    EXPECT_EQ(turret.Harm, 25.0f) << "the start applies the row";
}

// Every kind charges Gold of its own current row and refuses without the coins.
TEST_F(TurretLevels, AnUpgradeCostsGoldOfTheKindsOwnRow) {
    for (int kind = 1; kind <= 6; ++kind) {
        PlaceKind(kind);
        const int price = DefaultRows(kind)[0].gold;
        // One coin short must be refused and exactly the price must be enough. Row index 0 holds
        // level 1, whose Gold pays for the step to level 2.
        prefs::Coin.Set(price - 1);
        Upgrade(kind);
        EXPECT_EQ(prefs::Coin.Get(), price - 1) << kind;
        EXPECT_EQ(PlayerPrefs::GetInt(Key(kind), 1), 1) << kind;
        EXPECT_EQ(message->text, "金币不足") << kind;
        // Cleared so that the empty text checked after the second upgrade cannot be the old
        // notice, nor the old notice pass for a new one.
        message->text.clear();
        prefs::Coin.Set(price);
        Upgrade(kind);
        EXPECT_EQ(prefs::Coin.Get(), 0) << kind;
        EXPECT_EQ(PlayerPrefs::GetInt(Key(kind)), 2) << kind;
        EXPECT_EQ(message->text, "") << kind;
    }
}

TEST_F(TurretLevels, AnUpgradeAppliesTheNewRowAtOnce) {
    Turret& cannon = PlaceTurret<Turret>({0, 0, 0}, {});
    prefs::Coin.Set(1000);
    cannon.Upgrades();
    // Each upgrade charges the row it leaves: 100 from level 1, then 150 from level 2. The 200 of
    // row 3 is not charged, although its values now apply.
    cannon.Upgrades();
    EXPECT_EQ(cannon.Harm, 35.0f);
    EXPECT_EQ(cannon.attackRateTime, 2.0f);
    EXPECT_EQ(cannon.AttackRanger->radius(), 7.0f);
    EXPECT_EQ(prefs::Coin.Get(), 1000 - 100 - 150);
}

TEST_F(TurretLevels, TheRefusedUpgradeLogsOnlyWhileDebugging) {
    Turret& cannon = PlaceTurret<Turret>({0, 0, 0}, {});
    cannon.Upgrades();
    EXPECT_EQ(Logged("金币不足", LogLevel::Error), 0);
    bootstrap->DebugSwitch = true;
    cannon.Upgrades();
    EXPECT_EQ(Logged("金币不足", LogLevel::Error), 1);
    EXPECT_TRUE(ui->NoCoin->activeSelf());
}

TEST_F(TurretLevels, AtTheLastRowTheUpgradeIsRefusedBeforeAnythingIsCharged) {
    for (int kind = 1; kind <= 6; ++kind) {
        PlaceKind(kind);
        // Written after placement, so the upgrade has to look at the stored level and not at one
        // remembered by the turret. With 5000 coins the price cannot be the reason for the
        // refusal.
        PlayerPrefs::SetInt(Key(kind), 3);
        prefs::Coin.Set(5000);
        message->text.clear();
        Upgrade(kind);
        EXPECT_EQ(prefs::Coin.Get(), 5000) << kind;
        EXPECT_EQ(PlayerPrefs::GetInt(Key(kind)), 3) << kind;
        EXPECT_EQ(message->text, "Max level") << kind;
        EXPECT_TRUE(turret_levels::AtLastLevel(kind, 3));
        EXPECT_FALSE(turret_levels::AtLastLevel(kind, 2));
    }
}

TEST_F(TurretLevels, ALevelAboveTheLastRowReadsTheLastRow) {
    PlayerPrefs::SetInt("T11", 7);
    Turret& cannon = PlaceTurret<Turret>({0, 0, 0}, {});
    EXPECT_EQ(cannon.Harm, 35.0f);
    // The level shown is capped at the last row, while the store still holds 7.
    EXPECT_EQ(cannon.ReturnLV(), "3");
    prefs::Coin.Set(5000);
    cannon.Upgrades();
    EXPECT_EQ(message->text, "Max level");
    EXPECT_EQ(prefs::Coin.Get(), 5000);

    // Level 9 falls back to row 3. A kind without a second extra value gives 0 for Extra2, and an
    // unknown kind gives no row at all, so callers must test the result.
    const std::optional<TurretLevelRow2> row = turret_levels::RowOf(3, 9);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ID, 3);
    EXPECT_EQ(row->Extra2, 50.0f);
    EXPECT_EQ(turret_levels::RowOf(1, 2)->Gold, 150);
    EXPECT_EQ(turret_levels::RowOf(1, 2)->Extra2, 0.0f);
    EXPECT_FALSE(turret_levels::RowOf(7, 1));
}

// The sale sum is Gold of rows 1 .. level; 60 % of it is credited, truncated.
TEST_F(TurretLevels, ASaleCreditsSixtyPercentOfTheKindsOwnRowsAndGoesBackToLevelOne) {
    struct Case {
        std::vector<int> golds;
        int level;
        int sellNum;
        int credit;
    };
    // Truncation shows in the second case: 60 % of 101 is 60.6 and credits 60. At level 5 the sum
    // is 100 + 150 + 200 + 200 + 200 = 850, which credits 510.
    const std::vector<Case> cases = {
        {{100, 150, 200}, 3, 450, 270},
        {{100, 1, 200}, 2, 101, 60},
        {{100, 150, 200}, 1, 100, 60},
        {{100, 150, 200}, 5, 850, 510},  // levels 4 and 5 read the last row
    };
    for (int kind : {1, 5, 6}) {
        for (const Case& c : cases) {
            std::vector<TestRow> rows = DefaultRows(kind);
            for (size_t n = 0; n < rows.size(); ++n) rows[n].gold = c.golds[n];
            UseTable(kind, rows);
            PlaceKind(kind);
            PlayerPrefs::SetInt(Key(kind), c.level);
            // Starting from 10 shows that the credit is added to the coins and does not replace
            // them.
            prefs::Coin.Set(10);
            Sell(kind);
            EXPECT_EQ(prefs::Coin.Get(), 10 + c.credit) << kind << " at " << c.level;
            EXPECT_EQ(PlayerPrefs::GetInt(Key(kind)), 1);
            // The next case places a turret of the same name, and TurretOf must find that one, not
            // this.
            Destroy(&TurretOf(kind));
            Step();
        }
    }
}

TEST_F(TurretLevels, ASaleKeepsTheTurretAtLevelOneAndLogsTheSumWhileDebugging) {
    bootstrap->DebugSwitch = true;
    PlayerPrefs::SetInt("T21", 3);
    Turret2& mortar = PlaceTurret<Turret2>({0, 0, 0}, {});
    EXPECT_EQ(mortar.BlowRange, 4.0f);
    mortar.Sell();
    EXPECT_EQ(mortar.SellNum, 110 + 160 + 210);
    EXPECT_EQ(mortar.BlowRange, 2.0f);
    EXPECT_EQ(Logged("SellNum==480", LogLevel::Error), 1);
    EXPECT_EQ(prefs::Coin.Get(), 288);
}

// ---- what projectiles read through the last-created turret ----

TEST_F(TurretLevels, ShellsReadTheBlastRadiusOfTheLastCreatedMortarAndTheDamageOfTheirOwn) {
    PlayerPrefs::SetInt("T23", 3);
    Turret2& first = PlaceTurret<Turret2>({0, 0, 0}, ShotTemplate<Bullets2>(), 1);
    Turret2& last = PlaceTurret<Turret2>({0, 0, 0}, ShotTemplate<Bullets2>(), 3);
    EXPECT_EQ(Turret2::_Instance.values().BlowRange, 4.0f);
    GameObject& enemy = MakeEnemy("E", {40, 0, 0}).gameObject();
    first.enemys2.push_back(&enemy);
    // The first mortar is at level 1 with a blast radius of 2, yet its shell gets 4 from the
    // mortar created last. Placing a mortar thus changes the shells of those already there.
    first.Attack();
    ASSERT_EQ(Shots<Bullets2>().size(), 1u);
    EXPECT_EQ(Shots<Bullets2>()[0]->Spcoll->radius(), 4.0f) << "the last-created mortar is at level 3";
    (void)last;
}

TEST_F(TurretLevels, TheValuesStayReadableAfterTheLastCreatedTurretIsRemoved) {
    PlayerPrefs::SetInt("T32", 2);
    PlayerPrefs::SetInt("T42", 3);
    PlaceTurret<Turret3>({0, 0, 0}, {}, 1);
    Turret3& frost = PlaceTurret<Turret3>({0, 0, 0}, {}, 2);
    PlaceTurret<Turret4>({0, 0, 0}, {}, 1);
    Turret4& reaper = PlaceTurret<Turret4>({0, 0, 0}, {}, 2);
    // The sale and the upgrade take the radius from 3.5 to 2.5 and back to 3.5, so the values kept
    // for projectiles must follow both changes, not just the creation.
    frost.Sell();  // back to level 1: the copy follows
    prefs::Coin.Set(1000);
    frost.Upgrades();
    Destroy(&frost.gameObject());
    Destroy(&reaper.gameObject());
    Step();
    // The reference is empty although the Turret3 with id 1 is still alive: an older turret does
    // not take over. The values stay those of the removed one until another is created.
    EXPECT_FALSE(Turret3::_Instance);
    EXPECT_EQ(Turret3::_Instance.values().BlowRanger, 3.5f);
    EXPECT_EQ(Turret4::_Instance.values().SecKill, 30.0f);
    // A shell made now still finds the radius.
    GameObject& shell = Instantiate(ShotTemplate<Bullets3>(), {40, 0, 0}, glm::quat(1, 0, 0, 0));
    shell.BroadcastMessage(messages::projectile::SetTarget, ObjectRef(&MakeEnemy("E", {40, 0, 5}).gameObject()));
    EXPECT_EQ(shell.GetComponent<Bullets3>()->Spcoll->radius(), 3.5f);

    PlaceTurret<Turret3>({0, 0, 0}, {}, 5);
    EXPECT_EQ(Turret3::_Instance.values().BlowRanger, 2.5f) << "a new turret takes over";
}

}  // namespace
}  // namespace turret_test
