// What the ten enemy classes change: how each chooses its attacks (seeded), the moment
// and damage of each hit, the charge and rage, the archer's range and skill shots, the
// fire caster's flames.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "enemies/Enemy10.h"
#include "enemies/Enemy2.h"
#include "enemies/Enemy3.h"
#include "enemies/Enemy4.h"
#include "enemies/Enemy5.h"
#include "enemies/Enemy6.h"
#include "enemies/Enemy7.h"
#include "enemies/Enemy8.h"
#include "enemies/Enemy9.h"
#include "enemies/EnemyBullets.h"
#include "enemy_scene.h"

namespace enemy_test {
namespace {

// A projectile that never arrives within the tests' single frame.
TemplateRef Shot() {
    // The speed of 0 keeps each shot where it was made, so it neither hits the castle nor goes
    // away by arriving. Tests look it up by the root name "Shot".
    return TemplateRef::Make("Shot", [](GameObject& root) { root.AddComponent<EnemyBullets>().speed = 0.0f; });
}

// Counts how often its object was shown.
struct ShowCounter : Component {
    int shows = 0;
    // Runs when the object is first created active as well as on a later reactivation, so a
    // freshly created object already counts 1.
    void OnEnable() override { ++shows; }
};

// Measures random attack choices by calling Attack directly many times and comparing the observed
// shares with the wanted ones, so no test depends on one particular draw.
class VariantTest : public EnemyScene {
protected:
    // Share of each outcome over `attacks` attacks; an outcome names the pending hits
    // the attack started and "Shot" for a projectile, e.g. "Shot+Attack1".
    template <typename E>
    std::map<std::string, double> AttackShares(std::function<void(E&)> configure,
                                               std::vector<std::pair<std::string, bool E::*>> pending,
                                               int attacks = 4000) {
        // With move off, the enemy stays at 30 units from the origin. The configure callback runs
        // after that and may be an empty function, which is skipped.
        E& enemy = Spawn<E>({0.0f, 0.0f, 30.0f}, [&](E& e) {
            e.move = false;
            if (configure) configure(e);
        });
        // This is the only frame that runs. The loop below never steps, so a flag set by Attack
        // stays set and shots pile up as objects until they are counted.
        Step();
        std::map<std::string, int> counts;
        for (int n = 0; n < attacks; ++n) {
            // No frame consumes the flags between attacks, so without this reset a hit left
            // pending by one attack would be counted again for the next.
            for (auto& [name, flag] : pending) enemy.*flag = false;
            const size_t objectsBefore = engine.objectCount();  // a shot is one new object
            enemy.Attack();
            std::string outcome = engine.objectCount() > objectsBefore ? "Shot" : "";
            // Names are joined in the order of the pending list, with "Shot" first. The keys of
            // the wanted shares must follow that order: "Shot+Attack1" matches, "Attack1+Shot"
            // would not.
            for (auto& [name, flag] : pending)
                if (enemy.*flag) outcome += (outcome.empty() ? "" : "+") + name;
            // An attack that made no object and set none of the listed flags is counted as "none",
            // so a flag missing from the list shows up as an unexpected outcome.
            ++counts[outcome.empty() ? "none" : outcome];
        }
        std::map<std::string, double> shares;
        for (auto& [outcome, count] : counts) shares[outcome] = static_cast<double>(count) / attacks;
        return shares;
    }

    static void ExpectShares(const std::map<std::string, double>& got, const std::map<std::string, double>& want,
                             const char* what) {
        // A wanted outcome that never occurred counts as 0 and fails. The tolerance of 0.02 is 80
        // of 4000 attacks; at a share of 0.8 the standard deviation is about 0.006, so it allows
        // roughly three deviations.
        for (auto& [outcome, share] : want) {
            auto it = got.find(outcome);
            EXPECT_NEAR(it == got.end() ? 0.0 : it->second, share, 0.02) << what << ": " << outcome;
        }
        // The reverse check: an outcome nobody asked for fails even if it came up once in 4000,
        // which the tolerance above would not reveal.
        for (auto& [outcome, share] : got)
            EXPECT_TRUE(want.count(outcome)) << what << ": unexpected " << outcome << " " << share;
    }
};

TEST_F(VariantTest, EachClassChoosesItsAttacksAsDesigned) {
    using P = std::vector<std::pair<std::string, bool Enemy::*>>;
    const P enemyFlags = {
        {"Attack1", &Enemy::IsboolAtt}, {"Skill1", &Enemy::IsboolSkii1}, {"Skill3", &Enemy::IsboolSkii3}};
    ExpectShares(AttackShares<Enemy>({}, enemyFlags), {{"Attack1", 1.0}}, "Enemy");
    // For Enemy the projectile replaces the blow: the outcome is "Shot" alone, with no Attack1
    // pending.
    ExpectShares(AttackShares<Enemy>([](Enemy& e) { e.EnemybulletPrefab = Shot(); }, enemyFlags), {{"Shot", 1.0}},
                 "Enemy with a projectile");
    ExpectShares(AttackShares<Enemy>([](Enemy& e) { e.IsSkill1 = e.IsSkill2 = true; }, enemyFlags),
                 {{"Attack1", 0.8}, {"Skill1", 0.1}, {"Skill3", 0.1}}, "Enemy with both skills");
    // The skills share a fixed fifth of the attacks: 0.1 each when both are on, the full 0.2 when
    // one is on alone. IsSkill2 is the switch that leads to the hit named Skill3.
    ExpectShares(AttackShares<Enemy>([](Enemy& e) { e.IsSkill2 = true; }, enemyFlags),
                 {{"Attack1", 0.8}, {"Skill3", 0.2}}, "Enemy with skill 2");

    ExpectShares(AttackShares<Enemy2>([](Enemy2& e) { e.IsSkill2 = true; },
                                      {{"Attack1", &Enemy2::IsboolAtt}, {"Rage", &Enemy2::IsboolSkii2}}),
                 {{"Attack1", 0.9}, {"Rage", 0.1}}, "Enemy2 with the rage");

    using P3 = std::vector<std::pair<std::string, bool Enemy3::*>>;
    const P3 archerFlags = {{"Attack1", &Enemy3::IsboolAtt}, {"Skill1", &Enemy3::IsboolSkii1}};
    ExpectShares(AttackShares<Enemy3>([](Enemy3& e) { e.IsSkill1 = true; }, archerFlags), {{"Skill1", 1.0}},
                 "Enemy3 with the skill");
    // The outcome has no "Shot" although a projectile is set: Attack itself creates no object here
    // and only leaves the blow pending.
    ExpectShares(AttackShares<Enemy3>([](Enemy3& e) { e.EnemybulletPrefab = Shot(); }, archerFlags), {{"Attack1", 1.0}},
                 "Enemy3 without it");

    // A generic lambda, because Enemy4 and Enemy6 are configured alike but are different types.
    const auto thrower = [](auto& e) {
        e.IsSkill1 = true;
        e.EnemybulletPrefab = Shot();
    };
    ExpectShares(AttackShares<Enemy4>(thrower, {{"Attack1", &Enemy4::IsboolAtt}, {"Skill1", &Enemy4::IsboolSkii1}}),
                 {{"Attack1", 0.8}, {"Skill1", 0.2}}, "Enemy4");
    ExpectShares(AttackShares<Enemy6>(thrower, {{"Attack1", &Enemy6::IsboolAtt}, {"Skill1", &Enemy6::IsboolSkii1}}),
                 {{"Attack1", 0.8}, {"Skill1", 0.2}}, "Enemy6");

    using P5 = std::vector<std::pair<std::string, bool Enemy5::*>>;
    const P5 casterFlags = {{"Attack1", &Enemy5::IsboolAtt}, {"Skill1", &Enemy5::IsboolSkii1}};
    // The switch works the other way round from Enemy4 and Enemy6: without IsSkill1 the caster
    // uses Skill1 every time, and turning it on mixes in Attack1 for a fifth of the attacks.
    ExpectShares(AttackShares<Enemy5>([](Enemy5& e) { e.IsSkill1 = true; }, casterFlags),
                 {{"Attack1", 0.2}, {"Skill1", 0.8}}, "Enemy5 with the skill");
    ExpectShares(AttackShares<Enemy5>({}, casterFlags), {{"Skill1", 1.0}}, "Enemy5 without it");

    const auto gunner = [](auto& e) { e.EnemybulletPrefab = Shot(); };
    // Enemy7, Enemy8 and Enemy9 do both in one Attack call: the shot is created at once and a blow
    // is left pending as well.
    ExpectShares(AttackShares<Enemy7>(gunner, {{"Attack1", &Enemy7::IsboolAtt}}), {{"Shot+Attack1", 1.0}}, "Enemy7");
    ExpectShares(AttackShares<Enemy8>(gunner, {{"Attack1", &Enemy8::IsboolAtt}}), {{"Shot+Attack1", 1.0}}, "Enemy8");
    ExpectShares(AttackShares<Enemy9>(gunner, {{"Attack1", &Enemy9::IsboolAtt}}), {{"Shot+Attack1", 1.0}}, "Enemy9");
    ExpectShares(AttackShares<Enemy10>({}, {{"Attack1", &Enemy10::IsboolAtt}}), {{"Attack1", 1.0}}, "Enemy10");
}

TEST_F(VariantTest, WithoutACastleNoClassAttacks) {
    // The castle goes, and a frame passes, before any enemy is spawned, so none of them ever sees
    // it.
    Destroy(castle);
    Step();
    std::vector<EnemyBase*> enemies = {
        &Spawn<Enemy3>({0, 0, 30}, [](Enemy3& e) { e.IsSkill1 = true; }),
        &Spawn<Enemy4>({2, 0, 30}),
        &Spawn<Enemy5>({4, 0, 30}),
        &Spawn<Enemy7>({6, 0, 30}, [](Enemy7& e) { e.EnemybulletPrefab = Shot(); }),
    };
    Step();
    for (EnemyBase* enemy : enemies) {
        enemy->Attack();
        EXPECT_EQ(enemy->timer, enemy->attackRateTime);
        EXPECT_FALSE(enemy->IsboolAtt);
    }
    // Enemy7 creates its shot inside Attack, so a shot fired without a castle would show here even
    // with no blow pending.
    EXPECT_TRUE(RootsNamed("Shot").empty());
}

// One hit row: the clip an enemy plays, the progress after which it hurts the castle
// and by how much (Harm 10).
struct HitCase {
    const char* what;
    std::function<EnemyBase&(EnemyScene&)> spawnAndPlay;
    float moment;
    // In castle hit points, which makes the factor on Harm visible: 20 is twice Harm, 30 three
    // times, 8.5 is 0.85 of it.
    float damage;
};

class HitMomentTest : public VariantTest {
protected:
    // Builds a function that spawns the enemy, lets one frame pass, then starts the clip and sets
    // its pending flag by hand. Attack and its random choice are bypassed, so each row tests
    // exactly the hit it names.
    template <typename E>
    static std::function<EnemyBase&(EnemyScene&)> Playing(const char* clip, bool E::*pending, int extraChildren = 0) {
        // Captures the clip name as a pointer, so it must outlive the function; the string
        // literals passed in do. The casts need the scene to be a HitMomentTest, which holds
        // because the test passes itself.
        return [=](EnemyScene& scene) -> EnemyBase& {
            E& enemy = static_cast<HitMomentTest&>(scene).Spawn<E>(
                {0.0f, 0.0f, 1.0f}, [](E& e) { e.move = false; }, 1.0f, extraChildren);
            static_cast<HitMomentTest&>(scene).Step();
            enemy.PlayAnim(clip, 1.0f);
            enemy.*pending = true;
            return enemy;
        };
    }
};

TEST_F(HitMomentTest, EachClipHitsOnceAtItsMomentAndEndsAtNineTenths) {
    // Number of extra children to spawn so that the child at index kFlameHolderChild exists on
    // Enemy5.
    const int flameHolder = Enemy5::kFlameHolderChild - 4;
    const HitCase cases[] = {
        {"Enemy blow", Playing<Enemy>("Attack1", &Enemy::IsboolAtt), 0.5f, 10.0f},
        {"Enemy skill 1", Playing<Enemy>("Skill1", &Enemy::IsboolSkii1), 0.6f, 20.0f},
        {"Enemy skill 3", Playing<Enemy>("Skill3", &Enemy::IsboolSkii3), 0.6f, 30.0f},
        {"Enemy2 blow", Playing<Enemy2>("Attack1", &Enemy2::IsboolAtt), 0.45f, 10.0f},
        {"Enemy3 blow", Playing<Enemy3>("Attack1", &Enemy3::IsboolAtt), 0.45f, 10.0f},
        {"Enemy4 blow", Playing<Enemy4>("Attack1", &Enemy4::IsboolAtt), 0.55f, 10.0f},
        {"Enemy5 flame blow", Playing<Enemy5>("Attack1", &Enemy5::IsboolAtt, flameHolder), 0.55f, 8.5f},
        {"Enemy5 blast", Playing<Enemy5>("Skill1", &Enemy5::IsboolSkii1, flameHolder), 0.6f, 10.0f},
        {"Enemy6 blow", Playing<Enemy6>("Attack1", &Enemy6::IsboolAtt), 0.55f, 10.0f},
        {"Enemy10 blow", Playing<Enemy10>("Attack1", &Enemy10::IsboolAtt), 0.55f, 10.0f},
    };
    // The rows share one castle whose hit points keep falling, so each row compares with the value
    // taken just before its own hit.
    for (const HitCase& c : cases) {
        EnemyBase& enemy = c.spawnAndPlay(*this);
        const std::string clip(enemy.Anima->GetCurrentAnimatorStateInfo().name);
        float seen = 0.0f;  // the progress the enemy saw in the frame of the hit
        const float before = CastleHp();
        ASSERT_TRUE(StepUntil(
            [&] {
                // Returning before the update below keeps the progress left by the previous frame,
                // which is the one the enemy acted on when it hit.
                if (CastleHp() < before) return true;
                seen = Progress(enemy);
                return false;
            },
            2.0f))
            << c.what;
        EXPECT_GT(seen, c.moment) << c.what;
        // Together with the check above this pins the hit to the first frame past the moment. If a
        // frame advanced the clip by 0.02, a hit at 0.5 could be seen at 0.51, but not at 0.53,
        // because 0.51 would already have triggered it.
        EXPECT_LE(seen - kDt / kClipSeconds, c.moment) << c.what;
        EXPECT_FLOAT_EQ(before - CastleHp(), c.damage) << c.what;
        // Long enough for a repeated hit to show and for the clip to give way to Idle.
        StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(before - CastleHp(), c.damage) << c.what << ": hits once";
        EXPECT_EQ(Clip(enemy), "Idle") << c.what;
        // Removes the enemy before the next row, so that any further loss comes from the next
        // enemy alone.
        Destroy(&enemy.gameObject());
        Step();
    }
}

TEST_F(VariantTest, FireCasterShowsItsFlamesDuringItsAttacks) {
    Enemy5& caster = Spawn<Enemy5>(
        {0.0f, 0.0f, 1.0f}, [](Enemy5& e) { e.move = false; }, 1.0f, Enemy5::kFlameHolderChild - 4);
    GameObject& holder = caster.transform().GetChild(Enemy5::kFlameHolderChild).gameObject();
    // Both flame objects are added before the first frame, after which the caster is expected to
    // have found them and switched them off.
    const ShowCounter& fire = GameObject::Create("Fire", &holder).AddComponent<ShowCounter>();
    GameObject::Create("BlowFire", &holder);
    Step();
    ASSERT_TRUE(caster.FirHuo && caster.SkillHuo);
    EXPECT_FALSE(caster.FirHuo->activeSelf());
    EXPECT_FALSE(caster.SkillHuo->activeSelf());
    caster.PlayAnim("Skill1", 1.0f);
    std::vector<std::pair<float, bool>> shown;
    for (int n = 0; n < 60; ++n) {
        Step();
        shown.emplace_back(Progress(caster), caster.FirHuo->activeSelf());
    }
    // Seen by the frame after: shown from just past 0.2 to 0.8 of the blast.
    for (size_t n = 1; n < shown.size(); ++n) {
        // The flame's state after a frame follows from the progress recorded one frame earlier,
        // hence the pairing of n with n - 1. Progress within 0.02 of either limit is left
        // unchecked.
        const float seen = shown[n - 1].first;
        if (seen > 0.22f && seen < 0.78f) {
            EXPECT_TRUE(shown[n].second) << seen;
        }
        if (seen < 0.18f || seen > 0.82f) {
            EXPECT_FALSE(shown[n].second) << seen;
        }
    }
    EXPECT_EQ(fire.shows, 2) << "on its creation, then once for the blast: not again in the frames after 0.8";
}

// The caster remembers what it set its flames to; a flame put in place of another must
// not be taken for the one it remembers.
TEST_F(VariantTest, FireCasterShowsAFlamePutInPlaceOfItsOwn) {
    Enemy5& caster = Spawn<Enemy5>(
        {0.0f, 0.0f, 1.0f}, [](Enemy5& e) { e.move = false; }, 1.0f, Enemy5::kFlameHolderChild - 4);
    GameObject& holder = caster.transform().GetChild(Enemy5::kFlameHolderChild).gameObject();
    GameObject::Create("Fire", &holder);
    GameObject::Create("BlowFire", &holder);
    Step();
    caster.PlayAnim("Skill1", 1.0f);
    ASSERT_TRUE(StepUntil([&] { return Progress(caster) > 0.5f; }, 1.0f));
    // Makes sure the caster has already shown its first flame, so that what it remembers is
    // "shown" when the flame is swapped.
    ASSERT_TRUE(caster.FirHuo->activeSelf());

    GameObject& other = GameObject::Create("OtherFire", &holder);
    // The new flame starts hidden, contrary to what the caster remembers. Relying on that memory
    // alone, the caster would see nothing to change and leave it dark.
    other.SetActive(false);
    caster.FirHuo = &other;
    Step();
    EXPECT_TRUE(other.activeSelf()) << "shown in the blast although the caster had shown a flame already";
    ASSERT_TRUE(StepUntil([&] { return Progress(caster) > 0.85f; }, 1.0f));
    EXPECT_FALSE(other.activeSelf());
}

TEST_F(VariantTest, ChargerRunsInOnTheLastSixUnitsAndLandsTheChargeOnce) {
    Enemy2& charger = Spawn<Enemy2>({0.0f, 0.0f, 12.0f}, [](Enemy2& e) {
        e.IsSkill1 = true;
        e.TargetDistance = 3.0f;
    });
    const float full = CastleHp();
    ASSERT_TRUE(StepUntil([&] { return Clip(charger) == "Skill2"; }));
    EXPECT_LT(glm::distance(charger.transform().position(), glm::vec3(0.0f)), 6.0f);
    EXPECT_FLOAT_EQ(charger.speed, 2.0f);
    // The run starts only after 0.3 of the clip; until then the charger keeps its walking speed of
    // 2, and then moves three times as fast.
    ASSERT_TRUE(StepUntil([&] { return charger.speed == 6.0f; }, 1.0f));
    EXPECT_GT(Progress(charger), 0.3f);
    // The stop distance is reached before the charge lands; the enemy stops but charges on.
    ASSERT_TRUE(StepUntil([&] { return !charger.move; }, 1.0f));
    // Having stopped must not start ordinary attacks while the charge is still under way; useLaser
    // turns true only once it has landed.
    EXPECT_FALSE(charger.useLaser);
    EXPECT_FLOAT_EQ(CastleHp(), full);
    float seen = 0.0f;  // the charge's progress in the frame it landed
    ASSERT_TRUE(StepUntil(
        [&] {
            if (CastleHp() < full) return true;
            seen = Progress(charger);
            return false;
        },
        1.0f));
    EXPECT_GT(seen, 0.97f);
    EXPECT_FLOAT_EQ(CastleHp(), full - 20.0f);
    EXPECT_FLOAT_EQ(charger.speed, 2.0f);
    EXPECT_TRUE(charger.useLaser);
    EXPECT_FALSE(charger.IsboolSkii1);
    // Ordinary attacks follow.
    StepSeconds(2.0f);
    // The first 20 is the charge, the second two ordinary blows of 10 within the two seconds; a
    // charge landing again would break the sum.
    EXPECT_FLOAT_EQ(CastleHp(), full - 20.0f - 20.0f);
}

TEST_F(VariantTest, RageRaisesDamageByATenthForTwoSecondsAndIsOnlyProlonged) {
    Enemy2& brute = Spawn<Enemy2>({0.0f, 0.0f, 30.0f}, [](Enemy2& e) { e.move = false; });
    Enemy2& weak = Spawn<Enemy2>({4.0f, 0.0f, 30.0f}, [](Enemy2& e) {
        e.move = false;
        e.Harm = 5;
    });
    Step();
    // Starts the rage by hand and waits until its pending flag clears, which is when the raised
    // Harm can be read.
    const auto rage = [&](Enemy2& e) {
        e.PlayAnim("Skill1", 1.0f);
        e.IsboolSkii2 = true;
        return StepUntil([&] { return !e.IsboolSkii2; }, 1.0f);
    };
    ASSERT_TRUE(rage(brute));
    ASSERT_TRUE(rage(weak));
    EXPECT_EQ(brute.Harm, 11);
    EXPECT_EQ(weak.Harm, 5);  // 5 x 1.1 truncates to 5
    StepSeconds(0.5f);
    // Raising again would give 11 x 1.1 = 12.1, cut to 12, so a Harm of 11 shows that only the
    // time was restarted.
    ASSERT_TRUE(rage(brute));  // within the two seconds: restarted, not raised again
    EXPECT_EQ(brute.Harm, 11);
    // By now the first rage is more than 2.4 seconds old, so Harm would be back at 10 had the
    // second not prolonged it. The 0.2 seconds that follow bring the second to 2.1 and end it.
    StepSeconds(1.9f);
    EXPECT_EQ(brute.Harm, 11);
    StepSeconds(0.2f);
    EXPECT_EQ(brute.Harm, 10);
    EXPECT_TRUE(brute.SetAtt);
}

TEST_F(VariantTest, ArcherStopsAtSevenAndShootsASkillShotOnEveryAttack) {
    // Unlike the shot made by Shot(), this one keeps its default speed, because it has to reach
    // the castle.
    TemplateRef arrow = TemplateRef::Make("Shot", [](GameObject& root) { root.AddComponent<EnemyBullets>(); });
    Enemy3& archer = Spawn<Enemy3>({0.0f, 0.0f, 12.0f}, [&](Enemy3& e) {
        e.IsSkill1 = true;
        e.Harm = 15;
        e.EnemybulletPrefab = arrow;
    });
    ASSERT_TRUE(StepUntil([&] { return !archer.move; }));
    const float stoppedAt = glm::distance(archer.transform().position(), glm::vec3(0.0f));
    EXPECT_LT(stoppedAt, 7.0f);
    // The archer may overshoot the limit of 7 by less than three frames of walking, so it stops at
    // the limit and does not walk on.
    EXPECT_GT(stoppedAt, 7.0f - 3.0f * kDt * archer.speed);
    ASSERT_TRUE(StepUntil([&] { return !RootsNamed("Shot").empty(); }, 1.0f));
    EXPECT_GT(Progress(archer), 0.4f);
    // 16.5 becomes 17 here, whereas the rage of Enemy2 truncates 5.5 to 5.
    EXPECT_EQ(RootsNamed("Shot")[0]->GetComponent<EnemyBullets>()->Harm, 17);  // 15 x 1.1, rounded
    const float full = CastleHp();
    ASSERT_TRUE(StepUntil([&] { return CastleHp() < full; }, 2.0f));
    EXPECT_FLOAT_EQ(full - CastleHp(), 17.0f);
}

TEST_F(VariantTest, ArcherWithoutAProjectileNeverHurtsTheCastle) {
    // The distance is the square root of 9 + 36, about 6.7, so the archer is within its range of 7
    // from the start.
    Enemy3& archer = Spawn<Enemy3>({3.0f, 0.0f, 6.0f}, [](Enemy3& e) { e.IsSkill1 = true; });
    const float full = CastleHp();
    const size_t objects = engine.objectCount();
    StepSeconds(3.0f);
    // Shows that the archer did reach its attacking state, so the unharmed castle is not merely
    // due to an enemy that never got there.
    EXPECT_TRUE(archer.useLaser);
    EXPECT_FALSE(archer.IsboolAtt);
    EXPECT_FLOAT_EQ(CastleHp(), full);
    EXPECT_EQ(engine.objectCount(), objects);
}

TEST_F(VariantTest, RangedSoldierHurtsTheCastleTwicePerAttack) {
    TemplateRef arrow =
        TemplateRef::Make("Arrow", [](GameObject& root) { root.AddComponent<EnemyBullets>().speed = 50.0f; });
    Spawn<Enemy9>({0.0f, 0.0f, 2.0f}, [&](Enemy9& e) {
        e.EnemybulletPrefab = arrow;
        // With 2 seconds between attacks, the 1.5 seconds below hold a single attack. The arrow
        // covers its 2 units in about 0.04 seconds, so the loss of 20 is 10 from the arrow plus 10
        // from the blow.
        e.attackRateTime = 2.0f;
    });
    const float full = CastleHp();
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(full - CastleHp(), 20.0f);
}

TEST_F(VariantTest, ProjectileAttackerNeverStrikesABlow) {
    TemplateRef arrow =
        TemplateRef::Make("Arrow", [](GameObject& root) { root.AddComponent<EnemyBullets>().speed = 20.0f; });
    Enemy& shooter = Spawn<Enemy>({0.0f, 0.0f, 2.0f}, [&](Enemy& e) { e.EnemybulletPrefab = arrow; });
    const float full = CastleHp();
    // Steps frame by frame so that the clip can be checked after each one; a blow started and
    // finished in between would otherwise go unseen. The arrow fired at 3 seconds needs about 0.1
    // to land, which 3.2 leaves room for.
    for (int n = 0; n < static_cast<int>(3.2f / kDt); ++n) {
        Step();
        EXPECT_NE(Clip(shooter), "Attack1");
    }
    EXPECT_FLOAT_EQ(full - CastleHp(), 40.0f);  // attacks at 0, 1, 2 and 3 s
}

}  // namespace
}  // namespace enemy_test
