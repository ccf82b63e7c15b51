// The turret family on the turret's side: the range list, the two attack orders, the
// attack timer, the test keys, the debug lines, the active count and GunManager.
#include <map>

#include "battle/BattleStats.h"
#include "names/Tags.h"
#include "turret_scene.h"
#include "turrets/Bullets.h"
#include "turrets/Bullets3.h"
#include "turrets/Bullets5.h"
#include "turrets/Bullets6.h"
#include "turrets/GunManager.h"
#include "turrets/Turret.h"
#include "turrets/Turret2.h"
#include "turrets/Turret3.h"
#include "turrets/Turret4.h"
#include "turrets/Turret5.h"
#include "turrets/Turret6.h"

namespace turret_test {
namespace {

// Puts turrets into a small scene and checks whom they shoot, when, and what they count or log.
// Tests either run frames or call the trigger handlers and Attack directly, then read the enemys
// list, the live projectiles or BattleStats. Enemies makes targets the range volumes do not reach,
// which a test pushes into enemys by hand; Targets turns the resulting shots back into names.
// Placing a turret applies its table row and its start applies it again, so AttackEnemys and the
// timer are overridden just before Attack.
class TurretBehaviour : public TurretScene {
protected:
    // Enemies far outside the range volumes, so only the list the test writes counts.
    std::vector<GameObject*> Enemies(int count) {
        // The row starts at (40, 0, 40) with 4 units between neighbours, so E2 stands at (48, 0,
        // 40), far beyond a range of 5 around the origin.
        std::vector<GameObject*> made;
        for (int n = 0; n < count; ++n)
            made.push_back(&MakeEnemy("E" + std::to_string(n), {40.0f + 4.0f * n, 0.0f, 40.0f}).gameObject());
        return made;
    }
    // The names of the targets of the live projectiles of class B, in order of creation.
    template <typename B>
    std::vector<std::string> Targets() const {
        std::vector<std::string> names;
        // A projectile whose target is gone yields "none" instead of being skipped, so comparing
        // the list also checks the number of shots.
        for (B* shot : Shots<B>()) names.push_back(shot->target ? shot->target->name() : "none");
        return names;
    }
};

// ---- the range list ----

TEST_F(TurretBehaviour, EnemiesJoinTheRangeListInOrderOfEntryAndLeaveIt) {
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, {});
    GameObject& a = MakeEnemy("A", {30, 0, 0}).gameObject();
    GameObject& b = MakeEnemy("B", {30, 0, 3}).gameObject();
    GameObject& castle = MakeEnemy("Castle", {3, 0, 0}).gameObject();
    // The tag is set before the first frame, so the range volume meets a castle from the start. At
    // distance 3 it is inside the range of 5, and its tag alone keeps it off the list.
    castle.SetTag(std::string(tags::kCastle));
    Step(2);
    // A and B enter in separate steps to fix the order of entry, which later decides who is shot
    // first.
    a.transform().SetPosition({2, 0, 0});
    Step(2);
    b.transform().SetPosition({-2, 0, 0});
    Step(2);
    ASSERT_EQ(turret.enemys.size(), 2u) << "a castle-tagged object is no enemy";
    EXPECT_EQ(turret.enemys[0].get(), &a);
    EXPECT_EQ(turret.enemys[1].get(), &b);
    a.transform().SetPosition({30, 0, 0});
    Step(2);
    ASSERT_EQ(turret.enemys.size(), 1u);
    EXPECT_EQ(turret.enemys[0].get(), &b);
}

// Parked, a turret hears no one leave; brought back, it shoots at who is really there,
// not at an enemy that walked off meanwhile.
TEST_F(TurretBehaviour, AParkedTurretBroughtBackStartsFromTheEnemiesInItsRange) {
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, ShotTemplate<Bullets>());
    GameObject& gone = MakeEnemy("Gone", {2, 0, 0}).gameObject();
    GameObject& still = MakeEnemy("Still", {30, 0, 0}).gameObject();
    Step(2);
    ASSERT_EQ(turret.enemys.size(), 1u);
    turret.gameObject().SetActive(false);
    // No frame runs before this check: parking itself clears the list. Otherwise Gone would stay
    // listed, because its exit goes unreported while the turret is inactive.
    EXPECT_TRUE(turret.enemys.empty());
    gone.transform().SetPosition({50, 0, 0});
    still.transform().SetPosition({-2, 0, 0});
    Step(2);
    turret.gameObject().SetActive(true);
    Step(2);
    ASSERT_EQ(turret.enemys.size(), 1u);
    EXPECT_EQ(turret.enemys[0].get(), &still);
    StepSeconds(1.0f);
    // Gone may have been shot at before the parking, so just the newest projectile is compared.
    EXPECT_EQ(Targets<Bullets>().back(), "Still");
}

TEST_F(TurretBehaviour, EveryEnemyTagJoinsTheListAndOtherTagsDoNot) {
    const std::map<std::string, bool> tags = {
        {"Enemy", true},    {"Attack", true},   {"Attack1", true}, {"Attack3", true}, {"Attack6", true},
        {"Attack7", false}, {"Attack0", false}, {"Die", false},    {"My", false},     {"Untagged", false},
    };
    for (const auto& [tag, joins] : tags) {
        // A new turret for each tag starts with an empty list, so the expected size is 1 or 0
        // whatever the earlier tags did.
        Turret& turret = PlaceTurret<Turret>({0, 0, 0}, {});
        GameObject& enemy = MakeEnemy("X", {1, 0, 0}).gameObject();
        enemy.SetTag(tag);
        turret.OnTriggerEnter(*enemy.GetComponent<Collider>());
        EXPECT_EQ(turret.enemys.size(), joins ? 1u : 0u) << tag;
    }
}

TEST_F(TurretBehaviour, AnEnemyReportedTwiceIsListedTwiceAndLeavesOneEntryAtATime) {
    // useLaser stops the turret from attacking by itself, while a direct call of Attack still
    // shoots. Every projectile counted below therefore comes from the test's own call.
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, ShotTemplate<Bullets>(), 1, [](Turret& t) { t.useLaser = true; });
    GameObject& a = MakeEnemy("A", {40, 0, 0}).gameObject();
    Collider& volume = *a.GetComponent<Collider>();
    turret.OnTriggerEnter(volume);
    turret.OnTriggerEnter(volume);
    // Written after placement, which has already filled this from the row's Extra; no frame
    // follows that could apply the row again.
    turret.AttackEnemys = 2;
    turret.Attack();
    EXPECT_EQ(Targets<Bullets>(), (std::vector<std::string>{"A", "A"})) << "two entries, two projectiles";
    turret.OnTriggerExit(volume);
    EXPECT_EQ(turret.enemys.size(), 1u);
}

TEST_F(TurretBehaviour, ADestroyedEnemyLeavesAnEmptyEntryThatTheNextAttackSweepsAway) {
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, ShotTemplate<Bullets>(), 1, [](Turret& t) { t.useLaser = true; });
    std::vector<GameObject*> e = Enemies(3);
    for (GameObject* enemy : e) turret.enemys.push_back(enemy);
    Destroy(e[0]);
    Destroy(e[2]);
    // The destruction takes effect in this step. The references then read as empty but keep their
    // places: empty, E1, empty.
    Step();
    ASSERT_EQ(turret.enemys.size(), 3u) << "destruction reports no exit";
    turret.AttackEnemys = 1;
    // The sweep has to come before the choice of targets: with AttackEnemys 1, the empty entry at
    // index 0 would otherwise use up the one shot meant for E1.
    turret.Attack();
    ASSERT_EQ(turret.enemys.size(), 1u);
    EXPECT_EQ(turret.enemys[0].get(), e[1]);
    EXPECT_EQ(Targets<Bullets>(), (std::vector<std::string>{"E1"}));
}

TEST_F(TurretBehaviour, AListOfOnlyEmptyEntriesFillsTheTimerSoTheNextEnemyIsShotAtOnce) {
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, ShotTemplate<Bullets>());
    Step();
    GameObject* gone = Enemies(1)[0];
    turret.enemys.push_back(gone);
    Destroy(gone);
    Step();
    // Zeroed so that the full timer found below must come from Attack. Left at 0, it would make
    // the next enemy wait a whole period of 1 s.
    turret.timer = 0.0f;
    turret.Attack();
    EXPECT_TRUE(turret.enemys.empty());
    EXPECT_EQ(turret.timer, turret.attackRateTime);
}

TEST_F(TurretBehaviour, TheDyingAreNeverShot) {
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, ShotTemplate<Bullets>(), 1, [](Turret& t) { t.useLaser = true; });
    std::vector<GameObject*> e = Enemies(2);
    e[0]->SetTag(std::string(tags::enemy::kDying));
    for (GameObject* enemy : e) turret.enemys.push_back(enemy);
    turret.AttackEnemys = 2;
    turret.Attack();
    EXPECT_EQ(Targets<Bullets>(), (std::vector<std::string>{"E1"}));
    // Erases E1. Attack passes over the dying E0 without removing it, so E0 is still at index 0
    // and is now the lone entry.
    turret.enemys.erase(turret.enemys.begin() + 1);
    turret.Attack();
    EXPECT_EQ(Shots<Bullets>().size(), 1u) << "a lone dying enemy draws no fire";
}

// ---- the two attack orders ----

struct OrderCase {
    int enemies;
    // A fraction counts as one more shot: 1.5 with two enemies shoots E0 and E1. A value above the
    // list's length stops at its end, so 5 with three enemies gives three shots.
    float attackEnemys;
    std::vector<std::string> singleFirst;  // targets of a Turret (single-enemy first)
    std::vector<std::string> volleyFirst;  // targets of a Turret3 (volley first)
};

TEST_F(TurretBehaviour, BothAttackOrdersChooseTheirTargetsFromTheStartOfTheList) {
    using V = std::vector<std::string>;
    // The orders differ in one row, a lone enemy with AttackEnemys 1: volley first shoots a volley
    // of one and then the lone-enemy shot, hence E0 twice. From 1.5 up, one enemy is too few for
    // the volley and just the lone-enemy shot remains; at 0 the volley is empty and that shot
    // still comes. With two or three enemies, 0 shoots no one.
    const std::vector<OrderCase> cases = {
        {1, 0.0f, {"E0"}, {"E0"}},
        {1, 1.0f, {"E0"}, {"E0", "E0"}},
        {1, 1.5f, {"E0"}, {"E0"}},
        {1, 2.0f, {"E0"}, {"E0"}},
        {1, 5.0f, {"E0"}, {"E0"}},
        {2, 0.0f, V{}, V{}},
        {2, 1.0f, {"E0"}, {"E0"}},
        {2, 1.5f, {"E0", "E1"}, {"E0", "E1"}},
        {2, 2.0f, {"E0", "E1"}, {"E0", "E1"}},
        {2, 5.0f, {"E0", "E1"}, {"E0", "E1"}},
        {3, 0.0f, V{}, V{}},
        {3, 1.0f, {"E0"}, {"E0"}},
        {3, 1.5f, {"E0", "E1"}, {"E0", "E1"}},
        {3, 2.0f, {"E0", "E1"}, {"E0", "E1"}},
        {3, 5.0f, {"E0", "E1", "E2"}, {"E0", "E1", "E2"}},
    };
    for (const OrderCase& c : cases) {
        std::vector<GameObject*> e = Enemies(c.enemies);
        Turret& single =
            PlaceTurret<Turret>({0, 0, 0}, ShotTemplate<Bullets>(), 1, [](Turret& t) { t.useLaser = true; });
        Turret3& volley =
            PlaceTurret<Turret3>({0, 0, 0}, ShotTemplate<Bullets3>(), 1, [](Turret3& t) { t.useLaser = true; });
        for (GameObject* enemy : e) {
            single.enemys.push_back(enemy);
            volley.enemys.push_back(enemy);
        }
        // Both are overwritten after placement, because a Turret takes the value from its row and
        // a Turret3 from its template.
        single.AttackEnemys = c.attackEnemys;
        volley.AttackEnemys = c.attackEnemys;
        single.Attack();
        volley.Attack();
        const std::string label =
            std::to_string(c.enemies) + " enemies, AttackEnemys " + std::to_string(c.attackEnemys);
        EXPECT_EQ(Targets<Bullets>(), c.singleFirst) << label;
        EXPECT_EQ(Targets<Bullets3>(), c.volleyFirst) << label;
        // Targets sees the projectiles of the whole scene, so leftovers would be counted in the
        // next case. The four named objects belong to the scene and stay for the cases that
        // follow.
        for (GameObject* root : engine.roots())
            if (root->name() != "GameManager" && root->name() != "Audioman" && root->name() != "UIManager" &&
                root->name() != "NoCoin")
                Destroy(root);
        Step();
    }
}

TEST_F(TurretBehaviour, TheVolleyKindsAreThoseTheTableNames) {
    EXPECT_EQ(Turret::kOrder, AttackOrder::SingleEnemyFirst);
    EXPECT_EQ(Turret2::kOrder, AttackOrder::SingleEnemyFirst);
    EXPECT_EQ(Turret5::kOrder, AttackOrder::SingleEnemyFirst);
    EXPECT_EQ(Turret3::kOrder, AttackOrder::VolleyFirst);
    EXPECT_EQ(Turret4::kOrder, AttackOrder::VolleyFirst);
    EXPECT_EQ(Turret6::kOrder, AttackOrder::VolleyFirst);
}

TEST_F(TurretBehaviour, ARicochetTowerWithExtraOneShootsALoneEnemyTwiceAndTheFirstOfTwoOnce) {
    Turret6& turret =
        PlaceTurret<Turret6>({0, 0, 0}, ShotTemplate<Bullets6>(), 1, [](Turret6& t) { t.useLaser = true; });
    ASSERT_EQ(turret.AttackEnemys, 1.0f) << "Extra of row 1";
    std::vector<GameObject*> e = Enemies(2);
    turret.enemys.push_back(e[0]);
    turret.Attack();
    EXPECT_EQ(Targets<Bullets6>(), (std::vector<std::string>{"E0", "E0"}));
    turret.enemys.push_back(e[1]);
    // With two entries the lone-enemy shot no longer applies, and the volley of one takes E0. The
    // two earlier projectiles are still live, which makes three.
    turret.Attack();
    EXPECT_EQ(Targets<Bullets6>(), (std::vector<std::string>{"E0", "E0", "E0"}));
}

TEST_F(TurretBehaviour, ALightningTowerStrikesAtTheEnemyUnrotatedAndTheOthersFireFromTheirFirePoint) {
    Turret5& tower =
        PlaceTurret<Turret5>({0, 0, 0}, ShotTemplate<Bullets5>(), 1, [](Turret5& t) { t.useLaser = true; });
    Turret& cannon = PlaceTurret<Turret>({5, 0, 5}, ShotTemplate<Bullets>(), 1, [](Turret& t) { t.useLaser = true; });
    cannon.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    GameObject& enemy = MakeEnemy("E", {20, 1, 30}).gameObject();
    tower.enemys.push_back(&enemy);
    cannon.enemys.push_back(&enemy);
    tower.Attack();
    ASSERT_EQ(Shots<Bullets5>().size(), 1u);
    const Transform& strike = Shots<Bullets5>()[0]->transform();
    EXPECT_EQ(strike.position(), glm::vec3(20, 1, 30));
    EXPECT_EQ(strike.rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(Shots<Bullets5>()[0]->ParentAT.get(), &tower.gameObject());
    cannon.Attack();
    ASSERT_EQ(Shots<Bullets>().size(), 1u);
    // The enemy is about 29 units from the cannon, so a tolerance of 1 tells the fire point from
    // the target and still allows for the first step.
    EXPECT_LT(glm::distance(Shots<Bullets>()[0]->transform().position(), glm::vec3(5, 2, 5)), 1.0f)
        << "the shell leaves the fire point (it has taken its first step)";
}

// ---- the attack timer ----

TEST_F(TurretBehaviour, ANamedTurretShootsOnTheFirstFrameThatFindsAnEnemy) {
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, ShotTemplate<Bullets>());
    GameObject& enemy = MakeEnemy("E", {40, 0, 0}).gameObject();
    // Three frames of 1/64 s are about 0.05 s, far less than the period of 1 s. The shot on the
    // next frame thus shows that the timer starts full, not that it filled while waiting.
    Step(3);
    EXPECT_EQ(BattleStats::Current().shots, 0);
    turret.enemys.push_back(&enemy);
    Step();
    EXPECT_EQ(BattleStats::Current().shots, 1);
}

TEST_F(TurretBehaviour, TheAttackPeriodIsAHundredOverAttackSpeedAndZeroNeverAttacks) {
    struct Case {
        float attackSpeed;
        std::vector<int> shotFrames;  // frames (from 1) at which a shot is fired, in 5 s
    };
    // 100 / 50 = 2 s: the first frame at or after 2 s past the last attack (128 frames).
    const std::vector<Case> cases = {{50.0f, {1, 129, 257}}, {0.0f, {}}, {400.0f, {1, 17, 33}}};
    for (const Case& c : cases) {
        // The table is replaced before the turret is placed, since placement already reads the
        // row. AttackSpeed is the second column, after Attack; the range comes third.
        UseTable(1, {{25, c.attackSpeed, 5, 1, 0, 100}});
        Turret& turret = PlaceTurret<Turret>({0, 0, 0}, ShotTemplate<Bullets>());
        GameObject& enemy = MakeEnemy("E", {40, 0, 0}).gameObject();
        turret.enemys.push_back(&enemy);
        std::vector<int> frames;
        const int before = BattleStats::Current().shots;
        int seen = before;
        // 320 frames are 5 s. AttackSpeed 400 gives 100 / 400 = 0.25 s or 16 frames, hence shots
        // at 1, 17 and 33, where the loop stops early; AttackSpeed 0 runs all 320 frames without a
        // shot.
        for (int frame = 1; frame <= 320 && frames.size() < 3; ++frame) {
            Step();
            if (BattleStats::Current().shots != seen) frames.push_back(frame);
            seen = BattleStats::Current().shots;
        }
        EXPECT_EQ(frames, c.shotFrames) << "AttackSpeed " << c.attackSpeed;
        Destroy(&turret.gameObject());
        Destroy(&enemy);
        Step();
    }
}

TEST_F(TurretBehaviour, AnAttackingTurretWithUseLaserNeverAttacks) {
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, ShotTemplate<Bullets>(), 1, [](Turret& t) { t.useLaser = true; });
    turret.enemys.push_back(&MakeEnemy("E", {40, 0, 0}).gameObject());
    // With its period of 1 s a cannon without useLaser would shoot three times here, at frames 1,
    // 65 and 129.
    StepSeconds(3.0f);
    EXPECT_EQ(BattleStats::Current().shots, 0);
}

// ---- test keys ----

TEST_F(TurretBehaviour, EachKeyUpgradesTheKindsThatListenToIt) {
    struct Case {
        KeyCode key;
        std::vector<int> upgradedKinds;
    };
    const std::vector<Case> cases = {
        {KeyCode::Space, {1, 5}}, {KeyCode::X, {2}}, {KeyCode::S, {3}}, {KeyCode::C, {4, 6}}, {KeyCode::A, {}}};
    for (const Case& c : cases) {
        // Drops the levels raised by the previous key, but the init value and the coins go too and
        // must be written again. The coins cover all upgrades, so a level still at 1 means the key
        // was not heard.
        PlayerPrefs::DeleteAll();
        prefs::Init.Set(prefs::kInitNormal);
        prefs::Coin.Set(100000);
        PlaceTurret<Turret>({0, 0, 0}, {});
        PlaceTurret<Turret2>({0, 0, 0}, {});
        PlaceTurret<Turret3>({0, 0, 0}, {});
        PlaceTurret<Turret4>({0, 0, 0}, {});
        PlaceTurret<Turret5>({0, 0, 0}, {});
        PlaceTurret<Turret6>({0, 0, 0}, {});
        Step();
        StepPressing(c.key);
        for (int kind = 1; kind <= 6; ++kind) {
            const bool upgraded =
                std::find(c.upgradedKinds.begin(), c.upgradedKinds.end(), kind) != c.upgradedKinds.end();
            EXPECT_EQ(PlayerPrefs::GetInt("T" + std::to_string(kind) + "1", 1), upgraded ? 2 : 1)
                << KeyCodeName(c.key) << " kind " << kind;
        }
        // The turrets are named T11 to T61, so the prefix finds them. Left alive, they would hear
        // the next case's key as well.
        for (GameObject* root : engine.roots())
            if (root->name().starts_with("T")) Destroy(root);
        Step();
    }
}

TEST_F(TurretBehaviour, ZSellsOnlyCannonsAndLightningTowers) {
    PlaceTurret<Turret>({0, 0, 0}, {});
    PlaceTurret<Turret2>({0, 0, 0}, {});
    PlaceTurret<Turret5>({0, 0, 0}, {});
    // All three start from level 2, so a sale shows as a drop to 1, and the mortar's unchanged 2
    // shows that it ignored the key.
    PlayerPrefs::SetInt("T11", 2);
    PlayerPrefs::SetInt("T21", 2);
    PlayerPrefs::SetInt("T51", 2);
    Step();
    StepPressing(KeyCode::Z);
    EXPECT_EQ(PlayerPrefs::GetInt("T11"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("T21"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("T51"), 1);
    // 60 % of (100 + 150) and of (140 + 190).
    EXPECT_EQ(prefs::Coin.Get(), 150 + 198);
}

TEST_F(TurretBehaviour, AWarehouseTurretHearsNoKey) {
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, {});
    // Enough for the upgrade, so the level stays at 1 because the inactive turret misses the key,
    // not for lack of coins.
    prefs::Coin.Set(1000);
    Step();
    turret.gameObject().SetActive(false);
    StepPressing(KeyCode::Space);
    EXPECT_EQ(PlayerPrefs::GetInt("T11", 1), 1);
}

// ---- debug lines ----

TEST_F(TurretBehaviour, OnlyCannonsAndLightningTowersPrintTheirRangeAndOnlyWhileDebugging) {
    bootstrap->DebugSwitch = true;
    PlaceTurret<Turret>({0, 0, 0}, {});   // range 5 on SetName and on start
    PlaceTurret<Turret2>({0, 0, 0}, {});  // never
    UseTable(5, {{40, 100, 7.5f, 1, 7, 140}, {45, 100, 8, 2, 8, 190}});
    PlaceTurret<Turret5>({0, 0, 0}, {});
    Step();
    EXPECT_EQ(Logged("5", LogLevel::Info), 2);
    EXPECT_EQ(Logged("7.5", LogLevel::Info), 2);
    bootstrap->DebugSwitch = false;
    // With debugging on, this second cannon would add two more lines of "5"; the count has to stay
    // at 2.
    PlaceTurret<Turret>({0, 0, 0}, {}, 2);
    Step();
    EXPECT_EQ(Logged("5", LogLevel::Info), 2);
}

TEST_F(TurretBehaviour, AnEnemyEnteringIsLoggedWhileDebugging) {
    bootstrap->DebugSwitch = true;
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, {});
    GameObject& enemy = MakeEnemy("E", {1, 0, 0}).gameObject();
    GameObject& other = MakeEnemy("Other", {1, 0, 0}).gameObject();
    other.SetTag("Untagged");
    turret.OnTriggerEnter(*enemy.GetComponent<Collider>());
    turret.OnTriggerEnter(*other.GetComponent<Collider>());
    EXPECT_EQ(Logged("OnTriggerEnterEnemy", LogLevel::Info), 1);
}

// ---- the active count and the manager ----

TEST_F(TurretBehaviour, ActiveTurretsAreCountedWhileActive) {
    Turret& a = PlaceTurret<Turret>({0, 0, 0}, {});
    Turret4& b = PlaceTurret<Turret4>({0, 0, 0}, {});
    EXPECT_EQ(BattleStats::Current().turretsActive, 2);
    b.gameObject().SetActive(false);
    EXPECT_EQ(BattleStats::Current().turretsActive, 1);
    // A destroyed turret leaves the count during the next step, while parking above took effect at
    // once. The parked turret is not subtracted again, so the result is 0 and not -1.
    Destroy(&a.gameObject());
    Step();
    EXPECT_EQ(BattleStats::Current().turretsActive, 0);
    b.gameObject().SetActive(true);
    EXPECT_EQ(BattleStats::Current().turretsActive, 1);
}

TEST_F(TurretBehaviour, ASecondGunManagerRemovesItsOwnObject) {
    GunManager& first = GameObject::Create("Gun1").AddComponent<GunManager>();
    GameObject& second = GameObject::Create("Gun2");
    second.AddComponent<GunManager>();
    // The second manager's whole object goes in this step, not just its component. The reference
    // to it must not be used afterwards, so the checks look the objects up by name.
    Step();
    EXPECT_TRUE(GunManager::_Instance.Is(&first));
    EXPECT_EQ(GameObject::Find("Gun2"), nullptr);
    EXPECT_NE(GameObject::Find("Gun1"), nullptr);
}

}  // namespace
}  // namespace turret_test
