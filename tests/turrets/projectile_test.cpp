// The projectile family: marks, flight and arrival, each class's hit rule, lifetime,
// lost targets and lost owners, sounds, the battle report's turret counts, the spinner.
#include <cmath>

#include "../enemies/enemy_scene.h"
#include "battle/BattleStats.h"
#include "enemies/Enemy.h"
#include "names/Tags.h"
#include "turret_scene.h"
#include "turrets/Bullets.h"
#include "turrets/Bullets2.h"
#include "turrets/Bullets3.h"
#include "turrets/Bullets4.h"
#include "turrets/Bullets5.h"
#include "turrets/Bullets6.h"
#include "turrets/SphereTR.h"
#include "turrets/Test3.h"
#include "turrets/Turret.h"
#include "turrets/Turret2.h"
#include "turrets/Turret3.h"
#include "turrets/Turret4.h"
#include "turrets/Turret5.h"
#include "turrets/Turret6.h"

namespace turret_test {
namespace {

// Fires projectiles at enemies and watches both ends: probes write down the damage, slowing and
// tags they get, and the scene tells which shots still exist. A typical test creates an owner
// turret and a probe, calls Fire with a shot template, then steps frames of 1/64 s until a hit or
// a set time. Firing marks the enemy with the tag of the projectile's class, and that tag has to
// be "Enemy" again once the shot is over. The report test differs: it uses the real Enemy and lets
// the turret attack by itself.
constexpr glm::vec3 kMuzzle{0.0f, 2.0f, 0.0f};

// What one projectile class is expected to do to a lone enemy, from the tag it sets at launch to
// the damage that arrives. An empty list means that nothing of the kind may happen.
struct ClassCase {
    const char* marker;
    std::vector<std::string> sounds;  // launch and hit, in order
    std::vector<float> damages;       // what a lone ground enemy hears
};

class Projectiles : public TurretScene {
protected:
    // One projectile of class B from a turret of kind T at a lone ground enemy.
    template <typename B, typename T>
    void RunOneShot(const ClassCase& c, const char* name) {
        // Reads the tag twice: right after Fire, before a frame has run, when it must be the
        // marker of the class, and one second later, when the shot is over and the enemy must be
        // free for other turrets again. The enemy's name starts with "E", which the caller's
        // clean-up relies on.
        T& turret = Owner<T>();
        EnemyProbe& enemy = MakeEnemy(std::string("E") + name, {3.0f, 0.0f, 0.0f});
        Fire<B>(ShotTemplate<B>(), kMuzzle, enemy.gameObject(), &turret.gameObject());
        EXPECT_EQ(enemy.gameObject().tag(), c.marker) << name;
        StepSeconds(1.0f);
        EXPECT_EQ(enemy.gameObject().tag(), "Enemy") << name;
        EXPECT_EQ(enemy.damages, c.damages) << name;
    }

    // Compares addresses only and reads nothing from the shot, so it can be asked about a
    // projectile that has already been destroyed.
    template <typename B>
    bool Alive(const B& shot) {
        for (B* live : Shots<B>())
            if (live == &shot) return true;
        return false;
    }
    // Steps until the enemy has heard a damage, at most `seconds`; false when it never did.
    bool StepUntilHit(const EnemyProbe& enemy, float seconds = 3.0f) {
        // At most 3 / (1/64) = 192 frames by default. The damage is looked at before each step, so
        // the scene is left standing in the very frame of the hit, and tests can measure positions
        // at that moment.
        for (int n = 0; n < static_cast<int>(seconds / kDt); ++n) {
            if (!enemy.damages.empty()) return true;
            Step();
        }
        // Catches a hit that came with the last step, after the loop's final look.
        return !enemy.damages.empty();
    }
};

// ---- marks, sounds and the hit of each class ----

TEST_F(Projectiles, EachClassMarksItsTargetPlaysItsSoundsAndHitsByItsRule) {
    // The fourth value of the row is the kill chance. At 0 the expected damage is the plain 18 and
    // does not depend on a draw.
    UseTable(4, {{18, 100, 5, 0, 0, 130}});  // a reaper that never kills outright
    // Harm of row 1 of each kind; a lone enemy: the strike may slow, the orb finds nobody to bounce to.
    const std::vector<std::pair<const char*, ClassCase>> cases = {
        {"Bullets", {"Attack1", {"t1-1", "t1-2"}, {25}}},
        {"Bullets2", {"Attack2", {"t2-1", "t2-2"}, {20}}},
        {"Bullets3", {"Attack3", {"t3-1", "t3-2"}, {15}}},
        {"Bullets4", {"Attack4", {"t4-1", "t4-2"}, {18}}},
        {"Bullets5", {"Attack5", {"t4-1", "t4-2"}, {40}}},
        {"Bullets6", {"Attack6", {}, {19}}},
        {"Test3", {"Attack", {"t4-1"}, {}}},
    };
    for (const auto& [name, c] : cases) {
        // Sounds keeps growing over the whole test, so only what was added after this mark belongs
        // to the current class.
        const size_t before = Sounds().size();
        // The projectile and turret types are template arguments and cannot come from the table,
        // so the row's name picks the matching call. A new row needs its own line here, or it
        // fails for lack of sounds.
        if (std::string(name) == "Bullets") RunOneShot<Bullets, Turret>(c, name);
        if (std::string(name) == "Bullets2") RunOneShot<Bullets2, Turret2>(c, name);
        if (std::string(name) == "Bullets3") RunOneShot<Bullets3, Turret3>(c, name);
        if (std::string(name) == "Bullets4") RunOneShot<Bullets4, Turret4>(c, name);
        if (std::string(name) == "Bullets5") RunOneShot<Bullets5, Turret5>(c, name);
        if (std::string(name) == "Bullets6") RunOneShot<Bullets6, Turret6>(c, name);
        if (std::string(name) == "Test3") RunOneShot<Test3, Turret>(c, name);
        const std::vector<std::string> all = Sounds();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.sounds) << name;
        // Clears enemies and turrets by the first letter of their names, then steps once. A
        // leftover enemy would no longer leave the next one alone, and the orb could bounce to it.
        for (GameObject* root : engine.roots())
            if (root->name().starts_with("E") || root->name().starts_with("T")) Destroy(root);
        Step();
    }
}

TEST_F(Projectiles, AHitSendsHarmTimesTheMultiplierTruncated) {
    // With a Harm of 25, 1.5 gives 37.5 and 0.99 gives 24.75. Rounding would turn these into 38
    // and 25, so the two rows tell truncation from rounding.
    const std::vector<std::pair<float, float>> multipliers = {{1.5f, 37}, {1.0f, 25}, {2.0f, 50}, {0.99f, 24}};
    for (auto [multiplier, damage] : multipliers) {
        bootstrap->DamageMultipler = multiplier;
        Turret& turret = Owner<Turret>();
        EnemyProbe& enemy = MakeEnemy("E", {3, 0, 0});
        Fire<Bullets>(ShotTemplate<Bullets>(), kMuzzle, enemy.gameObject(), &turret.gameObject());
        ASSERT_TRUE(StepUntilHit(enemy));
        EXPECT_EQ(enemy.damages, std::vector<float>{damage}) << multiplier;
        Destroy(&enemy.gameObject());
        Destroy(&turret.gameObject());
        Step();
    }
}

// A target above 0.5 is aimed at 1.5 above its origin and reached within 2.0; one at
// or below it within 0.5.
TEST_F(Projectiles, GroundTargetsAreReachedWithinHalfAUnitAndRaisedOnesWithinTwo) {
    // 0.5 and 0.51 sit on both sides of the limit, which shows that a target at exactly 0.5 still
    // counts as a ground target.
    const std::vector<std::pair<float, float>> heights = {{0.0f, 0.5f}, {0.5f, 0.5f}, {0.51f, 2.0f}, {3.0f, 2.0f}};
    for (auto [height, reach] : heights) {
        Turret& turret = Owner<Turret>();
        EnemyProbe& enemy = MakeEnemy("E", {6, height, 0});
        Bullets& shell = Fire<Bullets>(ShotTemplate<Bullets>(), {0, 0, 0}, enemy.gameObject(), &turret.gameObject());
        EXPECT_EQ(shell.YHight, reach == 2.0f ? 1.5f : 0.0f) << height;
        ASSERT_TRUE(StepUntilHit(enemy)) << height;
        // The shot stands where it was in the frame of the hit. The distance goes to the enemy's
        // origin, not to the raised point the shell aims at.
        const float distance = glm::distance(shell.transform().position(), enemy.transform().position());
        EXPECT_LT(distance, reach) << height;
        // The lower bound keeps a shell from flying on inside its reach: it has to hit within 0.2
        // of the border, which leaves room for the way covered in one frame.
        EXPECT_GT(distance, reach - 0.2f) << "hit as soon as it came within reach, at " << height;
        Destroy(&enemy.gameObject());
        Destroy(&turret.gameObject());
        Step();
    }
}

TEST_F(Projectiles, TheShellFliesAnArcThatLeavesSteeply) {
    Turret& turret = Owner<Turret>();
    EnemyProbe& enemy = MakeEnemy("E", {8, 0, 0});
    Bullets& shell = Fire<Bullets>(ShotTemplate<Bullets>(), {0, 0, 0}, enemy.gameObject(), &turret.gameObject());
    float highest = 0.0f;
    // Start and target are both at height 0, so whatever height is seen comes from the arc. The
    // check for a living shell ends the loop when it expires without a hit.
    while (enemy.damages.empty() && Alive(shell)) {
        highest = std::max(highest, shell.transform().position().y);
        Step();
    }
    EXPECT_GT(highest, 1.0f) << "a straight flight would stay on the ground";
}

TEST_F(Projectiles, AnEnemyTaggedDieIsTaggedEnemyAgainBeforeItsDamage) {
    Turret& turret = Owner<Turret>();
    EnemyProbe& enemy = MakeEnemy("E", {3, 0, 0});
    Fire<Bullets>(ShotTemplate<Bullets>(), kMuzzle, enemy.gameObject(), &turret.gameObject());
    // Set while the shell is in flight, as if the enemy had begun to die from something else. The
    // probe notes its tag at the moment of the damage, which is how the order of the two steps
    // becomes visible.
    enemy.gameObject().SetTag(std::string(tags::enemy::kDying));
    ASSERT_TRUE(StepUntilHit(enemy));
    EXPECT_EQ(enemy.tagsAtHit, std::vector<std::string>{"Enemy"});
}

TEST_F(Projectiles, TheCannonShellNamesItsTargetOnTheHitWhileDebugging) {
    bootstrap->DebugSwitch = true;
    Turret& turret = Owner<Turret>();
    EnemyProbe& enemy = MakeEnemy("Goblin", {3, 0, 0});
    Fire<Bullets>(ShotTemplate<Bullets>(), kMuzzle, enemy.gameObject(), &turret.gameObject());
    ASSERT_TRUE(StepUntilHit(enemy));
    // Exactly one line is expected, so naming the target at launch as well would fail here.
    EXPECT_EQ(Logged("Goblin", LogLevel::Info), 1);
}

// ---- area hits ----

TEST_F(Projectiles, AMortarShellHurtsEveryEnemyItsSphereTouchedOnTheWayOnce) {
    Turret2& mortar = Owner<Turret2>();  // BlowRange 2
    EnemyProbe& target = MakeEnemy("Target", {10, 0, 0});
    // About 1.41 from the launch point, inside the radius of 2, but 9 units away from the target.
    // It is hurt only because the shell remembers whom it touched on the way.
    EnemyProbe& passed = MakeEnemy("Passed", {1, 0, 1});  // beside the launch point only
    EnemyProbe& far = MakeEnemy("Far", {5, 0, 12});
    Bullets2& shell =
        Fire<Bullets2>(ShotTemplate<Bullets2>(0.1f), {0, 0, 0}, target.gameObject(), &mortar.gameObject());
    // The template has a radius of 0.1, so the 2 must have come from the mortar's BlowRange when
    // the shell was fired.
    EXPECT_EQ(shell.Spcoll->radius(), 2.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(target.damages, std::vector<float>{20});
    EXPECT_EQ(passed.damages, std::vector<float>{20});
    EXPECT_TRUE(far.damages.empty());
}

TEST_F(Projectiles, AMortarTargetOutsideTheSphereIsNotHurt) {
    Turret2& mortar = Owner<Turret2>();
    GameObject& target = GameObject::Create("Target");  // no volume: its sphere never reports it
    target.SetTag(std::string(tags::enemy::kIdle));
    target.transform().SetPosition({6, 0, 0});
    EnemyProbe& probe = target.AddComponent<EnemyProbe>();
    EnemyProbe& neighbour = MakeEnemy("Neighbour", {6, 0, 1});
    Fire<Bullets2>(ShotTemplate<Bullets2>(), {0, 0, 0}, target, &mortar.gameObject());
    // The target itself never hears a damage here, so the neighbour, one unit away and inside the
    // blast, shows when the shell has landed.
    ASSERT_TRUE(StepUntilHit(neighbour));
    EXPECT_TRUE(probe.damages.empty());
    // Even a target that is not hurt must lose its mark.
    EXPECT_EQ(target.tag(), "Enemy");
}

TEST_F(Projectiles, AFrostShellSlowsEachEnemyRightAfterHurtingIt) {
    Turret3& frost = Owner<Turret3>();  // Harm 15, Setspeed 0.3, BlowRanger 2.5
    EnemyProbe& target = MakeEnemy("Target", {6, 0, 0});
    EnemyProbe& near = MakeEnemy("Near", {6, 0, 1.5f});
    Bullets3& shell = Fire<Bullets3>(ShotTemplate<Bullets3>(), {0, 0, 0}, target.gameObject(), &frost.gameObject());
    EXPECT_EQ(shell.Spcoll->radius(), 2.5f);
    StepSeconds(2.0f);
    // The order counts: damage first, then the slowing, the reverse of what the strike does. The
    // second enemy is 1.5 away from the target, inside the radius of 2.5, and gets the same
    // treatment.
    const std::vector<std::string> expected = {"TakeDamage 15", "SpeedAlter 0.3"};
    EXPECT_EQ(target.heard, expected);
    EXPECT_EQ(near.heard, expected);
}

// ---- the reaper and the strike ----

TEST_F(Projectiles, TheReapersKillChanceIsTheLastCreatedReapersAndItsDamageTheFiringOnes) {
    Turret4& firing = Owner<Turret4>(1);  // Harm 18
    Turret4& last = Owner<Turret4>(2);
    Step();  // their start applies the row; the chances are set after it
    struct Case {
        float lastSecKill;
        float damage;
    };
    // The draw is 0 .. 100: a chance above 100 always kills, one of 0 never does.
    for (const Case& c : {Case{101.0f, 9999999.0f}, Case{0.0f, 18.0f}}) {
        // The two reapers get opposite chances: 101 and 0 in the first case, 0 and 101 in the
        // second. Reading the chance from the firing reaper would therefore swap the results.
        last.SecKill = c.lastSecKill;
        firing.SecKill = 101.0f - c.lastSecKill;
        // Several shots, because the chance is drawn anew for a shot and a single one could come
        // out right by luck.
        for (int n = 0; n < 5; ++n) {
            EnemyProbe& enemy = MakeEnemy("E", {3, 0, 0});
            Fire<Bullets4>(ShotTemplate<Bullets4>(), kMuzzle, enemy.gameObject(), &firing.gameObject());
            ASSERT_TRUE(StepUntilHit(enemy));
            EXPECT_EQ(enemy.damages, std::vector<float>{c.damage});
            Destroy(&enemy.gameObject());
        }
    }
}

TEST_F(Projectiles, TheStrikeFallsAtTheEnemyAfterASixthOfASecondAndIsGoneAQuarterSecondAfterItsStart) {
    Turret5& tower = Owner<Turret5>();
    EnemyProbe& enemy = MakeEnemy("E", {3, 0, 0});
    Bullets5& strike = Fire<Bullets5>(ShotTemplate<Bullets5>(), {3, 0, 0}, enemy.gameObject(), &tower.gameObject());
    Step();  // the start: 0.15 s and 1.3 s from here
    // 0.15 s are 9.6 frames, so the damage is due in the tenth frame after the start and not yet
    // in the ninth.
    Step(9);
    EXPECT_TRUE(enemy.damages.empty()) << "9 frames are 0.14 s";
    Step();
    EXPECT_EQ(enemy.damages, std::vector<float>{40});
    // Makes 16 frames since the start, exactly 0.25 s; the strike is still there and goes with the
    // seventeenth.
    Step(6);
    EXPECT_TRUE(Alive(strike)) << "0.25 s have not passed";
    Step(1);
    EXPECT_FALSE(Alive(strike));
}

TEST_F(Projectiles, OneStrikeInAboutFiveSlowsAndTheSlowComesBeforeTheDamage) {
    Turret5& tower = Owner<Turret5>();
    std::vector<EnemyProbe*> enemies;
    for (int n = 0; n < 300; ++n) {
        // A grid of 20 by 15, one unit apart, with one strike for each enemy. Since nobody may
        // hear more than one damage, this also shows that a strike does not hurt its neighbours.
        enemies.push_back(&MakeEnemy("E", {static_cast<float>(n % 20), 0, static_cast<float>(n / 20)}));
        Fire<Bullets5>(ShotTemplate<Bullets5>(), enemies.back()->transform().position(), enemies.back()->gameObject(),
                       &tower.gameObject());
    }
    StepSeconds(0.5f);
    int slowed = 0;
    for (EnemyProbe* enemy : enemies) {
        // Two messages mean a slowing strike. The whole list is compared, so a slowing that came
        // after the damage would fail.
        if (enemy->heard.size() == 2) {
            ++slowed;
            EXPECT_EQ(enemy->heard, (std::vector<std::string>{"SpeedAlter 1", "TakeDamage 40"}));
        } else {
            EXPECT_EQ(enemy->heard, std::vector<std::string>{"TakeDamage 40"});
        }
    }
    // 20 in 101 of 300 strikes is 59; the seeded draws stay well inside this band.
    EXPECT_GT(slowed, 30);
    EXPECT_LT(slowed, 90);
}

// ---- the ricochet ----

TEST_F(Projectiles, TheOrbBouncesFiveTimesLosingATenthOfHarmEachTime) {
    Turret6& tower = Owner<Turret6>();  // Harm 19
    // One journal shared by the whole crowd, since the probes' own lists cannot tell in which
    // order different enemies were hit.
    std::vector<std::string> journal;
    std::vector<EnemyProbe*> crowd;
    for (int n = 0; n < 6; ++n) {
        const float angle = glm::radians(60.0f * static_cast<float>(n));
        // Six enemies on a circle of radius 1.5 around x 8. The farthest two are 3 apart, less
        // than the orb's volume of 4, so from any of them the others can be reached.
        crowd.push_back(&MakeEnemy("E" + std::to_string(n), {8 + 1.5f * std::cos(angle), 0, 1.5f * std::sin(angle)}));
        crowd.back()->journal = &journal;
    }
    Bullets6& orb =
        Fire<Bullets6>(ShotTemplate<Bullets6>(4.0f), {0, 0, 0}, crowd[0]->gameObject(), &tower.gameObject());
    StepSeconds(2.0f);
    std::vector<float> damages;
    // A line is the enemy's name, a space and the damage: "E0 19" gives 19.
    for (const std::string& line : journal) damages.push_back(std::stof(line.substr(line.find(' ') + 1)));
    // The first hit and five bounces make six damages. Taking off a tenth of 19, that is 1.9, each
    // time gives 19, 17.1, 15.2, 13.3, 11.4 and 9.5, which are then truncated.
    EXPECT_EQ(damages, (std::vector<float>{19, 17, 15, 13, 11, 9}));
    EXPECT_EQ(journal.front(), "E0 19");
    for (EnemyProbe* enemy : crowd) EXPECT_EQ(enemy->damages.size(), 1u) << "an enemy hit is no candidate again";
    EXPECT_FALSE(Alive(orb));
}

TEST_F(Projectiles, AnOrbWithNobodyElseInItsVolumeGoesAfterItsHit) {
    Turret6& tower = Owner<Turret6>();
    EnemyProbe& enemy = MakeEnemy("E", {3, 0, 0});
    Bullets6& orb = Fire<Bullets6>(ShotTemplate<Bullets6>(4.0f), kMuzzle, enemy.gameObject(), &tower.gameObject());
    ASSERT_TRUE(StepUntilHit(enemy));
    // At 1/64 s a frame, the first wait ends after 1 frame and the second after 7 more, 8 in all.
    Step(8);  // 0.01 s, then 0.1 s
    EXPECT_FALSE(Alive(orb));
    EXPECT_EQ(enemy.damages, std::vector<float>{19});
}

// The walk that removes the enemy just hit skips the entry right after a removed one:
// an enemy listed twice stays a candidate once.
TEST_F(Projectiles, AnEnemyListedTwiceInTheOrbsVolumeIsHitAgain) {
    Turret6& tower = Owner<Turret6>();
    EnemyProbe& enemy = MakeEnemy("E", {3, 0, 0});
    Bullets6& orb = Fire<Bullets6>(ShotTemplate<Bullets6>(4.0f), kMuzzle, enemy.gameObject(), &tower.gameObject());
    orb.OnTriggerEnter(*enemy.GetComponent<Collider>());  // a second entry besides the volume's own report
    StepSeconds(1.0f);
    // The two entries are neighbours in the list, as there is no other enemy. The first hit
    // removes one and skips the other, so the orb bounces back with 17; the second hit removes the
    // last entry and the orb ends.
    EXPECT_EQ(enemy.damages, (std::vector<float>{19, 17}));
    EXPECT_FALSE(Alive(orb));
}

TEST_F(Projectiles, AnOrbAimsLowerThanAShell) {
    Turret6& tower = Owner<Turret6>();
    // Both targets are 30 units away, far out of reach, so the shots cannot arrive inside Fire
    // before YHight is read.
    EnemyProbe& ground = MakeEnemy("Ground", {30, 0, 0});
    EnemyProbe& raised = MakeEnemy("Raised", {30, 2, 30});
    EXPECT_EQ(Fire<Bullets6>(ShotTemplate<Bullets6>(), {}, ground.gameObject(), &tower.gameObject()).YHight, 0.5f);
    // At a raised target the orb aims 1.0 above the origin where a shell takes 1.5. At a ground
    // target it aims 0.5 above it, where a shell takes 0.
    EXPECT_EQ(Fire<Bullets6>(ShotTemplate<Bullets6>(), {}, raised.gameObject(), &tower.gameObject()).YHight, 1.0f);
}

// ---- lifetime, lost targets, lost owners ----

TEST_F(Projectiles, AFlightLongerThanTwoSecondsEndsWithoutDamageAndReleasesTheTarget) {
    Turret& turret = Owner<Turret>();
    EnemyProbe& enemy = MakeEnemy("E", {10, 0, 0});
    // At a speed of 1 the shell gets only about 2 of the 10 units far before its time runs out, so
    // the limit ends the flight and not an arrival.
    Bullets& shell = Fire<Bullets>(ShotTemplate<Bullets>(1.0f, [](Bullets& b) { b.speed = 1.0f; }), {0, 0, 0},
                                   enemy.gameObject(), &turret.gameObject());
    StepSeconds(1.9f);
    EXPECT_TRUE(Alive(shell));
    EXPECT_EQ(enemy.gameObject().tag(), "Attack1");
    StepSeconds(0.2f);
    EXPECT_FALSE(Alive(shell));
    EXPECT_EQ(enemy.gameObject().tag(), "Enemy");
    EXPECT_TRUE(enemy.damages.empty());
}

TEST_F(Projectiles, ALostTargetTakesTheProjectileWithItWithoutDamage) {
    Turret& turret = Owner<Turret>();
    Turret6& tower = Owner<Turret6>();
    EnemyProbe& a = MakeEnemy("A", {10, 0, 0});
    EnemyProbe& b = MakeEnemy("B", {10, 0, 5});
    Bullets& shell = Fire<Bullets>(ShotTemplate<Bullets>(), {0, 0, 0}, a.gameObject(), &turret.gameObject());
    Bullets6& orb = Fire<Bullets6>(ShotTemplate<Bullets6>(), {0, 0, 0}, b.gameObject(), &tower.gameObject());
    // Brings both shots into the air first, so that the targets are lost in mid-flight and not at
    // launch.
    Step(3);
    Destroy(&a.gameObject());
    Destroy(&b.gameObject());
    Step(2);
    EXPECT_FALSE(Alive(shell));
    EXPECT_FALSE(Alive(orb));
    // A shot that ends with its target must not count as a hit in the report.
    EXPECT_EQ(BattleStats::Current().turretHits, 0);
}

TEST_F(Projectiles, WithoutItsTurretAShellDealsNothingPlaysNothingAndWaitsForItsLimit) {
    Turret& turret = Owner<Turret>();
    EnemyProbe& enemy = MakeEnemy("E", {3, 0, 0});
    Bullets& shell = Fire<Bullets>(ShotTemplate<Bullets>(), kMuzzle, enemy.gameObject(), &turret.gameObject());
    // Destroyed before the first frame of the flight, so the shell arrives without an owner. It
    // still frees the enemy, but the hit sound and the damage are missing.
    Destroy(&turret.gameObject());
    StepSeconds(1.0f);
    EXPECT_TRUE(enemy.damages.empty());
    EXPECT_EQ(enemy.gameObject().tag(), "Enemy");
    EXPECT_TRUE(Alive(shell)) << "it stays where it stopped";
    EXPECT_EQ(Sounds(), std::vector<std::string>{"t1-1"});
    // 1.0 + 1.1 = 2.1 s in total, just past the limit of two seconds.
    StepSeconds(1.1f);
    EXPECT_FALSE(Alive(shell));
}

TEST_F(Projectiles, AShellFiredWithinReachHitsBeforeItKnowsItsTurretAndDealsNothing) {
    Turret& turret = Owner<Turret>();
    // At height 2.2 the enemy counts as raised and has a reach of 2.0, while the muzzle is only
    // 0.2 from its origin. The shell has therefore arrived before a frame has run.
    EnemyProbe& enemy = MakeEnemy("E", {0, 2.2f, 0});
    Bullets& shell = Fire<Bullets>(ShotTemplate<Bullets>(), kMuzzle, enemy.gameObject(), &turret.gameObject());
    EXPECT_FALSE(shell.move) << "arrived inside SetTarget";
    StepSeconds(1.0f);
    EXPECT_TRUE(enemy.damages.empty());
    // The early arrival deals no damage, yet it must still take the mark off the enemy.
    EXPECT_EQ(enemy.gameObject().tag(), "Enemy");
}

TEST_F(Projectiles, WithoutItsTurretOnlyTheReapersInstantKillStillHappens) {
    // A chance of 101 lies above the highest draw of 100, so the kill is certain.
    UseTable(4, {{18, 100, 5, 101, 0, 130}});
    Turret4& reaper = Owner<Turret4>();
    EnemyProbe& enemy = MakeEnemy("E", {3, 0, 0});
    Fire<Bullets4>(ShotTemplate<Bullets4>(), kMuzzle, enemy.gameObject(), &reaper.gameObject());
    Destroy(&reaper.gameObject());
    Step();
    // Makes sure that the reaper is really gone, so the kill below cannot have come through a
    // living instance.
    ASSERT_FALSE(Turret4::_Instance);
    ASSERT_TRUE(StepUntilHit(enemy));
    EXPECT_EQ(enemy.damages, std::vector<float>{9999999.0f});
}

TEST_F(Projectiles, AShellThatNeverHeardItsTurretDealsNothing) {
    // A mortar does stand in the scene, so the test shows that a shell without an owner does not
    // borrow one.
    Owner<Turret2>();
    EnemyProbe& enemy = MakeEnemy("E", {3, 0, 3});
    Fire<Bullets2>(ShotTemplate<Bullets2>(), kMuzzle, enemy.gameObject(), nullptr);
    StepSeconds(1.0f);
    EXPECT_TRUE(enemy.damages.empty());
    EXPECT_EQ(enemy.gameObject().tag(), "Enemy");
}

// ---- the battle report ----

TEST_F(Projectiles, TheReportCountsShotsHitsAndTheDamageEnemiesReallyTook) {
    UseTable(1, {{150, 100, 5, 1, 0, 100}});
    // The row gives this turret a Harm of 150, more than the 100 hit points of the first enemy, so
    // that dealt and taken damage differ.
    Turret& turret = PlaceTurret<Turret>({0, 0, 0}, ShotTemplate<Bullets>(), 1, [](Turret& t) { t.useLaser = true; });
    Enemy& enemy =
        *Instantiate(enemy_test::EnemyTemplate<Enemy>([](Enemy& e) { e.hp = 100; }), {3, 0, 0}, glm::quat(1, 0, 0, 0))
             .GetComponent<Enemy>();
    Step();
    // Listing the same enemy twice, together with AttackEnemys at 2, sends both shells of one
    // attack at it.
    turret.enemys.push_back(&enemy.gameObject());
    turret.enemys.push_back(&enemy.gameObject());
    turret.AttackEnemys = 2;
    turret.Attack();  // two shells at one enemy: the first kills, the second finds it dying
    StepSeconds(1.0f);
    BattleStats& stats = BattleStats::Current();
    EXPECT_EQ(stats.shots, 2);
    EXPECT_EQ(stats.turretHits, 2);
    EXPECT_EQ(stats.turretDamage, 100.0) << "150 damage on 100 hit points; the hit while dying counts nothing";

    Enemy& tough =
        *Instantiate(enemy_test::EnemyTemplate<Enemy>([](Enemy& e) { e.hp = 1000; }), {3, 0, 3}, glm::quat(1, 0, 0, 0))
             .GetComponent<Enemy>();
    Step();
    // Lowers the hit points from 1000 to 970 without entering the report; if it were counted, the
    // total below would be 280.
    tough.TakeDamage(30.0f);  // not a turret's hit
    // Only one enemy is listed now, so the attack fires a single shell although AttackEnemys is
    // still 2.
    turret.enemys = {&tough.gameObject()};
    turret.Attack();
    StepSeconds(1.0f);
    EXPECT_EQ(stats.shots, 3);
    EXPECT_EQ(stats.turretHits, 3);
    // 100 from the first enemy plus the full 150 from the tough one, which has hit points to
    // spare.
    EXPECT_EQ(stats.turretDamage, 250.0);
}

// ---- the spinner ----

TEST_F(Projectiles, TheSpinnerTurnsAboutTheWorldsVerticalAxis) {
    struct Case {
        float speed;
        float timeScale;
        float expectedDegrees;  // about world up after one second
    };
    for (const Case& c : {Case{90, 1, 90}, Case{-90, 1, -90}, Case{0, 1, 0}, Case{90, 0, 0}}) {
        GameObject& object = GameObject::Create("Spinner");
        // Without a tilt, a turn about the object's own axis would look the same as one about the
        // world's. With it, 90 degrees about world up bring forward to about (0.87, -0.5, 0),
        // while the object's own axis would give (1, 0, 0).
        const glm::quat tilt = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
        object.transform().SetRotation(tilt);
        object.AddComponent<SphereTR>().Speed = c.speed;
        Time::SetTimeScale(c.timeScale);
        Step(64);
        // The time scale is global, so the 0 of the last case would otherwise stay in force after
        // the loop.
        Time::SetTimeScale(1.0f);
        // The turn stands left of the tilt, so it is applied after it and in world space; the
        // other order would describe a turn about the tilted axis.
        const glm::quat expected = glm::angleAxis(glm::radians(c.expectedDegrees), glm::vec3(0, 1, 0)) * tilt;
        const glm::vec3 forward = object.transform().rotation() * glm::vec3(0, 0, 1);
        EXPECT_LT(glm::distance(forward, expected * glm::vec3(0, 0, 1)), 1e-3f)
            << c.speed << " at scale " << c.timeScale;
        Destroy(&object);
        Step();
    }
}

}  // namespace
}  // namespace turret_test
