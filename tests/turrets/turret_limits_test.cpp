// Stored values a hand edit or a very long game leaves at the edges: turret levels
// below 1 or at the int limit, coins near the limit, prices below 0, damage past the
// int range, ranges of 0 or less. None of them may pay the player, wrap a number or
// write a value back.
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "turret_scene.h"
#include "turrets/Bullets.h"
#include "turrets/Turret.h"

namespace turret_test {
namespace {

enum class Act { Look, Upgrade, Sell };

struct Hostile {
    const char* name;
    std::optional<int> storedLevel;  // none: the key is absent
    int coins;
    Act act;
    // What the turret shows and the store holds afterwards.
    float harm;
    int coinsAfter;
    int levelAfter;  // INT_MIN: the key is still absent
    int warnings;    // warnings naming the level key
    const char* notice = "";
    std::vector<TestRow> rows = DefaultRows(1);
};

class TurretLimits : public TurretScene {
protected:
    int WarningsNaming(const std::string& key) {
        int count = 0;
        for (const LogLine& line : engine.log().lines())
            count += line.level == LogLevel::Warning && line.text.find("'" + key + "'") != std::string::npos ? 1 : 0;
        return count;
    }
};

// Rows of the default cannon table: Attack 25, 30, 35; Gold 100, 150, 200.
TEST_F(TurretLimits, HostileStoredValuesNeitherPayNorWrap) {
    std::vector<TestRow> freeMoney = DefaultRows(1);
    freeMoney[0].gold = -500;
    const std::vector<Hostile> cases = {
        {"a level of 0 reads row 1 and stays 0", 0, 0, Act::Look, 25, 0, 0, 1},
        {"a level of -5 upgrades to 2 for row 1's price", -5, 1000, Act::Upgrade, 30, 900, 2, 1},
        {"a level of -5 sells as level 1", -5, 0, Act::Sell, 25, 60, 1, 1},
        {"the int limit reads the last row and is not upgraded", INT_MAX, 1000, Act::Upgrade, 35, 1000, INT_MAX, 0,
         "Max level"},
        // 450 for rows 1 .. 3, then 200 for each level past the table: far past the limit.
        {"a sale at the int limit pays the coin limit", INT_MAX, 0, Act::Sell, 25, INT_MAX, 1, 0},
        {"a sale near the coin limit stops at it", 3, INT_MAX - 100, Act::Sell, 25, INT_MAX, 1, 0},
        {"a price below 0 is never paid", std::nullopt, 10, Act::Upgrade, 25, 10, INT_MIN, 0, "金币不足", freeMoney},
    };
    int id = 0;
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        UseTable(1, c.rows);
        const std::string key = "T1" + std::to_string(++id);
        if (c.storedLevel) PlayerPrefs::SetInt(key, *c.storedLevel);
        prefs::Coin.Set(c.coins);
        message->text.clear();
        Turret& cannon = PlaceTurret<Turret>({0, 0, 0}, {}, id, [](Turret& t) { t.useLaser = true; });
        if (c.act == Act::Upgrade) cannon.Upgrades();
        if (c.act == Act::Sell) cannon.Sell();
        Step();
        EXPECT_EQ(cannon.Harm, c.harm);
        EXPECT_EQ(prefs::Coin.Get(), c.coinsAfter);
        EXPECT_EQ(PlayerPrefs::GetInt(key, INT_MIN), c.levelAfter);
        EXPECT_EQ(WarningsNaming(key), c.warnings);
        EXPECT_EQ(message->text, c.notice);
    }
}

TEST_F(TurretLimits, ASaleSumPastTheIntRangeIsKeptAtTheLimit) {
    PlayerPrefs::SetInt("T11", INT_MAX);
    Turret& cannon = PlaceTurret<Turret>({0, 0, 0}, {}, 1, [](Turret& t) { t.useLaser = true; });
    cannon.Sell();
    EXPECT_EQ(cannon.SellNum, INT_MAX);
}

// Harm × DamageMultipler past 2^31 is the hardest blow there is, never a heal.
TEST_F(TurretLimits, DamagePastTheIntRangeSaturates) {
    struct Case {
        float attack;
        float multiplier;
        float sent;
    };
    for (const Case& c :
         {Case{3.0e9f, 1.0f, 2147483647.0f}, Case{2.0e9f, 1.5f, 2147483647.0f}, Case{2.0e9f, 1.0f, 2000000000.0f}}) {
        SCOPED_TRACE(c.attack * c.multiplier);
        std::vector<TestRow> rows = DefaultRows(1);
        rows[0].attack = c.attack;
        UseTable(1, rows);
        bootstrap->DamageMultipler = c.multiplier;
        Turret& owner = Owner<Turret>();
        EnemyProbe& enemy = MakeEnemy("E", {0, 0, 2});
        const TemplateRef shell = ShotTemplate<Bullets>();
        Fire<Bullets>(shell, {0, 0, 0}, enemy.gameObject(), &owner.gameObject());
        StepSeconds(1.0f);
        ASSERT_EQ(enemy.damages.size(), 1u);
        EXPECT_EQ(enemy.damages[0], c.sent);
        Destroy(&owner.gameObject());
        Destroy(&enemy.gameObject());
        Step();
    }
}

// The range volume keeps the template's radius for a row's range of 0 or less, without a
// log line each time the row is applied (the table's load reports the row once).
TEST_F(TurretLimits, ARangeOfZeroOrLessKeepsTheTemplatesRadiusQuietly) {
    for (float range : {0.0f, -3.0f}) {
        SCOPED_TRACE(range);
        std::vector<TestRow> rows = DefaultRows(1);
        rows[0].range = range;
        rows[1].range = range;
        UseTable(1, rows);
        Turret& cannon = PlaceTurret<Turret>({0, 0, 0}, {}, 1, [](Turret& t) {
            t.useLaser = true;
            t.template GetComponent<CapsuleCollider>()->SetRadius(9.0f);
        });
        prefs::Coin.Set(1000);
        cannon.Upgrades();
        Step();
        EXPECT_EQ(cannon.AttackRanger->radius(), 9.0f);
        EXPECT_EQ(Logged("Collider on 'T11': radius must be above 0, got " + std::to_string(range) + "; unchanged",
                         LogLevel::Warning),
                  0);
        Destroy(&cannon.gameObject());
        PlayerPrefs::DeleteKey("T11");
        Step();
    }
}

}  // namespace
}  // namespace turret_test
