// The common enemy design: walking, stopping and the attack in the arrival frame, the
// strength factor, slows and their give-back, the looks, dying and the drops, damage
// numbers and the test key.
#include <gtest/gtest.h>

#include "battle/BattleStats.h"
#include "battle/GameManager.h"
#include "enemies/DamageNumber.h"
#include "enemies/Enemy.h"
#include "enemies/Enemy3.h"
#include "enemies/Enemy5.h"
#include "enemies/Enemy7.h"
#include "enemies/Enemy8.h"
#include "enemies/ShutHurt.h"
#include "enemies/TextController.h"
#include "enemy_scene.h"
#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/ui/Text.h"
#include "ui/AndroidTouch.h"

namespace enemy_test {
namespace {

using EnemyBehaviourTest = EnemyScene;

// At speed 2 a frame covers 2/64 = 0.03125. From 10, 224 steps lead to 3 and the next to 2.96875,
// the first distance below TargetDistance; the arrival frame then ends at 2.9375.
TEST_F(EnemyBehaviourTest, WalksToTheCastleStopsAndAttacksInTheArrivalFrame) {
    Enemy& enemy = Spawn<Enemy>({0.0f, 0.0f, 10.0f}, [](Enemy& e) { e.TargetDistance = 3.0f; });
    // Holds the distance after the last frame that was still walking, which is the distance the
    // arrival frame started from.
    float before = 10.0f;
    ASSERT_TRUE(StepUntil([&] {
        const float now = glm::distance(enemy.transform().position(), castle->transform().position());
        if (enemy.move) {
            before = now;
            return false;
        }
        // The arrival frame still advanced by speed x frame time, then attacked at once.
        EXPECT_LT(before, 3.0f);
        EXPECT_NEAR(now, before - 2.0f * kDt, 1e-4f);
        return true;
    }));
    // Read with no further step, so the attack must have begun, and the timer gone back to 0, in
    // the very frame that stopped the walk.
    EXPECT_TRUE(enemy.useLaser);
    EXPECT_TRUE(enemy.IsboolAtt);
    EXPECT_EQ(enemy.timer, 0.0f);
    EXPECT_FLOAT_EQ(enemy.transform().position().x, 0.0f);  // straight at the castle

    // The blow lands once the "Attack1" clip has passed half its length.
    const float full = CastleHp();
    // Clips last one second, so progress reads as seconds. The blow may come up to three frames
    // late, at 0.547 at most.
    ASSERT_TRUE(StepUntil([&] { return CastleHp() < full; }, 2.0f));
    EXPECT_EQ(Clip(enemy), "Attack1");
    EXPECT_GT(Progress(enemy), 0.5f);
    EXPECT_LT(Progress(enemy), 0.5f + 3.0f * kDt);
    EXPECT_FLOAT_EQ(CastleHp(), full - 10.0f);
    // And then once per attack period.
    StepSeconds(2.0f);
    // Two more blows of 10 in two seconds, 30 with the first one.
    EXPECT_FLOAT_EQ(CastleHp(), full - 30.0f);
    EXPECT_FALSE(enemy.move);
}

// A walker keeps its heading while only its own steps move it; whatever else moves or
// turns it, its parent or the castle, it faces the castle again on its next step.
TEST_F(EnemyBehaviourTest, AWalkDisturbedAnyWayTurnsBackToTheCastle) {
    // The change to make gets both the enemy and its parent; the castle case reaches the castle
    // through the fixture instead.
    struct Disturbance {
        const char* what;
        std::function<void(GameObject& enemy, GameObject& holder)> make;
    };
    const std::vector<Disturbance> disturbances = {
        {"castle moved", [this](GameObject&, GameObject&) { castle->transform().SetPosition({6.0f, 0.0f, 0.0f}); }},
        {"enemy pushed", [](GameObject& e, GameObject&) { e.transform().SetPosition({-5.0f, 0.0f, 12.0f}); }},
        {"enemy turned", [](GameObject& e, GameObject&) { e.transform().SetEulerAngles({0.0f, 90.0f, 0.0f}); }},
        {"holder turned", [](GameObject&, GameObject& h) { h.transform().SetEulerAngles({0.0f, 40.0f, 0.0f}); }},
        {"holder moved", [](GameObject&, GameObject& h) { h.transform().SetPosition({7.0f, 0.0f, 0.0f}); }},
    };
    for (const Disturbance& disturbance : disturbances) {
        SCOPED_TRACE(disturbance.what);
        // The first case moves the castle, so every round puts it back before anything is spawned.
        castle->transform().SetPosition(glm::vec3(0.0f));
        GameObject& holder = GameObject::Create("Enemies");
        // Off the origin, so the enemy's local and world positions differ and a mix-up of the two
        // would show in its heading.
        holder.transform().SetPosition({4.0f, 0.0f, 0.0f});
        Enemy& enemy = Spawn<Enemy>({0.0f, 0.0f, 20.0f});
        enemy.transform().SetParent(&holder.transform(), true);
        // Lets the walk settle on a heading first; only then is there a kept heading that the
        // disturbance can make stale.
        Step(10);
        disturbance.make(enemy.gameObject(), holder);
        Step();
        const glm::vec3 toCastle = castle->transform().position() - enemy.transform().position();
        // A dot product above 0.99999 allows about a quarter of a degree, so the enemy must have
        // turned fully within the single step.
        EXPECT_GT(glm::dot(enemy.transform().forward(), glm::normalize(toCastle)), 0.99999f);
        // The step after it lets the removal finish before the next round builds a new holder.
        Destroy(&holder);
        Step();
    }
}

// The factor arrives by message inside Spawn, before the first frame: 150 x 3 = 450 hit points and
// 10 x 3 = 30 damage. The full value for the health bar must include it as well, so 45 damage
// leaves 405 / 450 = 0.9.
TEST_F(EnemyBehaviourTest, StrengthFactorMultipliesHitPointsAndDamageBeforeTheStart) {
    Enemy& enemy = Spawn<Enemy>({0.0f, 0.0f, 10.0f}, {}, 3.0f);
    EXPECT_FLOAT_EQ(enemy.hp, 450.0f);
    EXPECT_EQ(enemy.Harm, 30);
    Step();
    EXPECT_FLOAT_EQ(enemy.totalHp, 450.0f);
    enemy.gameObject().SendMessage(messages::enemy::TakeDamage, 45);
    EXPECT_FLOAT_EQ(enemy.hpSlider->value(), 0.9f);
}

TEST_F(EnemyBehaviourTest, WithoutACastleAnEnemyStandsAndOnlyResetsItsTimer) {
    // The castle is gone after the next step, so CastleHp must not be called in the rest of this
    // test.
    Destroy(castle);
    Step();
    Enemy& enemy = Spawn<Enemy>({0.0f, 0.0f, 10.0f});
    Step(2);
    // Switched on by hand to show that even an enemy set to attack does nothing without a target,
    // apart from holding its timer at the full attack period.
    enemy.useLaser = true;
    StepSeconds(1.0f);
    EXPECT_EQ(enemy.transform().position(), glm::vec3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(enemy.timer, enemy.attackRateTime);
    EXPECT_FALSE(enemy.IsboolAtt);
}

// Starts 50 away because the test runs for about six seconds; at speed 3 that is some 18 units, so
// the enemy is still walking at the end and arrival cannot disturb its speed.
TEST_F(EnemyBehaviourTest, SlowsDoNotAddUpAndGiveBackExactlyWhatTheyTook) {
    Enemy& enemy = Spawn<Enemy>({0.0f, 0.0f, 50.0f}, [](Enemy& e) { e.speed = 3.0f; });
    Step();
    GameObject& object = enemy.gameObject();
    object.SendMessage(messages::enemy::SpeedAlter, 1.0f);
    EXPECT_FLOAT_EQ(enemy.speed, 2.0f);
    EXPECT_EQ(ActiveLook(enemy), EnemyBase::kLookSlowed);
    StepSeconds(1.0f);
    // The speed stays at 3 - 1 = 2; adding the slows up would give 1.5.
    object.SendMessage(messages::enemy::SpeedAlter, 0.5f);  // only restarts the two seconds
    EXPECT_FLOAT_EQ(enemy.speed, 2.0f);
    // Now 2.9 s after the first slow but only 1.9 s after the second. The speed is still reduced,
    // so the second one did restart the time.
    StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(enemy.speed, 2.0f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(enemy.speed, 3.0f);
    EXPECT_EQ(ActiveLook(enemy), EnemyBase::kLookNormal);
    // The flag is back to true once the slow has ended, and the next slow below is taken in full
    // again.
    EXPECT_TRUE(enemy.Setspeed);

    object.SendMessage(messages::enemy::SpeedAlter, 1.2f);
    // Ends the slow early and gives the 1.2 back at once. The three seconds that follow outlast
    // the slow's own time; a second give-back then would raise the speed to 4.2.
    object.SendMessage(messages::enemy::RestoreSpeed, 1.2f);
    EXPECT_FLOAT_EQ(enemy.speed, 3.0f);
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(enemy.speed, 3.0f);
}

// The two checks lie at 2.9 and 3.1 s, on either side of the three seconds. A two-second slow, as
// the plain enemy has, would already fail the first.
TEST_F(EnemyBehaviourTest, ArcherSlowsLastThreeSeconds) {
    Enemy3& enemy = Spawn<Enemy3>({0.0f, 0.0f, 50.0f});
    Step();
    enemy.gameObject().SendMessage(messages::enemy::SpeedAlter, 1.0f);
    StepSeconds(2.9f);
    EXPECT_FLOAT_EQ(enemy.speed, 1.0f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(enemy.speed, 2.0f);
}

TEST_F(EnemyBehaviourTest, LooksShowOneAtATimeAndUnknownLooksAreIgnored) {
    Enemy& enemy = Spawn<Enemy>({0.0f, 0.0f, 50.0f});
    Step();
    EXPECT_EQ(ActiveLook(enemy), EnemyBase::kLookNormal);
    enemy.gameObject().SendMessage(messages::enemy::SetColor, 1);
    EXPECT_EQ(ActiveLook(enemy), EnemyBase::kLookMarked);
    // -1 and 3 lie just outside the looks 0 to 2. Look n is child n + 1, so without a range check
    // they would reach the health bar (child 0) and the fire point (child 4).
    for (int bad : {-1, 3, 7}) {
        enemy.gameObject().SendMessage(messages::enemy::SetColor, bad);
        EXPECT_EQ(ActiveLook(enemy), EnemyBase::kLookMarked) << bad;
    }
}

TEST_F(EnemyBehaviourTest, OneSoldierKindKeepsItsSlowedLookWhenASpellMarksIt) {
    Enemy7& soldier = Spawn<Enemy7>({0.0f, 0.0f, 50.0f});
    Enemy& plain = Spawn<Enemy>({5.0f, 0.0f, 50.0f});
    Step();
    // Both get the slow first and the mark second, so the later message wins on the plain enemy
    // and loses on the soldier. The casts give the two classes one common type to loop over.
    for (EnemyBase* enemy : {static_cast<EnemyBase*>(&soldier), static_cast<EnemyBase*>(&plain)}) {
        enemy->gameObject().SendMessage(messages::enemy::SpeedAlter, 0.5f);
        enemy->gameObject().SendMessage(messages::enemy::SetColor, 1);
    }
    // A frame runs before the check, so a look that is set again on update counts too.
    Step();
    EXPECT_EQ(ActiveLook(soldier), EnemyBase::kLookSlowed);
    EXPECT_EQ(ActiveLook(plain), EnemyBase::kLookMarked);
}

TEST_F(EnemyBehaviourTest, TestKeyHurtsEnemiesAndSlowsArchers) {
    Enemy& enemy = Spawn<Enemy>({0.0f, 0.0f, 50.0f});
    Enemy3& archer = Spawn<Enemy3>({5.0f, 0.0f, 50.0f});
    Step();
    // The key is down for one frame only, so the effect comes once: the plain enemy loses 150 -
    // 120 = 30, the archer no hit points but 0.3 of its speed 2.
    StepPressing(KeyCode::A);
    EXPECT_FLOAT_EQ(enemy.hp, 120.0f);
    EXPECT_FLOAT_EQ(archer.hp, 150.0f);
    EXPECT_FLOAT_EQ(archer.speed, 1.7f);
}

// The templates are empty objects with distinct names; the tests find out what a death left behind
// by counting roots with these names.
class DyingTest : public EnemyScene {
protected:
    TemplateRef effect = TemplateRef::Make("DeathEffect", [](GameObject&) {});
    TemplateRef blast = TemplateRef::Make("DeathBlast", [](GameObject&) {});
    TemplateRef energy = TemplateRef::Make("EnergyDrop", [](GameObject&) {});

    // The chance is in percent: 0 drops nothing, 100 drops every time.
    void Drops(EnemyBase& e, int chance) {
        e.explosionEffect = effect;
        e.explosionenergy = energy;
        e.Energyprobability = chance;
    }
};

TEST_F(DyingTest, ALethalHitStartsDyingOnceAndTheDeathClipRemovesTheEnemy) {
    Enemy& enemy = Spawn<Enemy>({2.0f, 0.0f, 40.0f}, [&](Enemy& e) { Drops(e, 100); });
    Step();
    // Turns false once the object is gone, which lets the test wait for the removal. The plain
    // reference to the enemy must not be used after that.
    ObjectRef object = &enemy.gameObject();
    // Handled within the call, so the tag, the flags, the kill and the sound are checked without a
    // step. 150 - 200 leaves -50.
    object->SendMessage(messages::enemy::TakeDamage, 200);
    EXPECT_EQ(object->tag(), "Die");
    EXPECT_FALSE(enemy.move);
    EXPECT_FALSE(enemy.useLaser);
    EXPECT_TRUE(enemy.Diebool);
    EXPECT_EQ(BattleStats::Current().enemiesKilled, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"st"});

    // Hits while dying change nothing: no damage, no sound, no second kill.
    object->SendMessage(messages::enemy::TakeDamage, 50);
    EXPECT_FLOAT_EQ(enemy.hp, -50.0f);
    EXPECT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(BattleStats::Current().enemiesKilled, 1);

    // Kept now because the object no longer exists when the effects are checked. A dying enemy
    // does not walk, so this is also where it ends.
    const glm::vec3 where = object->transform().position();
    ASSERT_TRUE(StepUntil([&] { return !object; }, 2.0f));
    ASSERT_EQ(RootsNamed("DeathEffect").size(), 1u);
    // The effect appears half a unit to the side, the energy exactly where the enemy stood.
    EXPECT_EQ(RootsNamed("DeathEffect")[0]->transform().position(), where + glm::vec3(0.5f, 0.0f, 0.0f));
    ASSERT_EQ(RootsNamed("EnergyDrop").size(), 1u);
    EXPECT_EQ(RootsNamed("EnergyDrop")[0]->transform().position(), where);
}

// At 50 percent, 40 enemies drop 20 on average with a standard deviation of about 3.2, so 12 to 28
// leaves two and a half deviations each way. The engine also runs with a fixed seed.
TEST_F(DyingTest, EnergyDropsFollowTheirChance) {
    struct Case {
        int chance;
        int minDrops, maxDrops;
    };
    for (Case c : {Case{0, 0, 0}, Case{100, 40, 40}, Case{50, 12, 28}}) {
        for (int n = 0; n < 40; ++n)
            Spawn<Enemy>({n * 2.0f - 40.0f, 0.0f, 60.0f}, [&](Enemy& e) { Drops(e, c.chance); });
        Step();
        // The template gives living enemies this tag and dying ones lose it, so the search finds
        // the 40 just spawned.
        for (GameObject* enemy : GameObject::FindGameObjectsWithTag(tags::enemy::kIdle))
            enemy->SendMessage(messages::enemy::TakeDamage, 1000);
        // Longer than the one-second death clip, so every enemy has been removed and has made its
        // drop or not.
        StepSeconds(1.5f);
        const int drops = static_cast<int>(RootsNamed("EnergyDrop").size());
        EXPECT_GE(drops, c.minDrops) << c.chance;
        EXPECT_LE(drops, c.maxDrops) << c.chance;
        // Drops stay in the scene, so leftovers would be counted again in the next round.
        for (GameObject* drop : RootsNamed("EnergyDrop")) Destroy(drop);
        Step();
    }
}

// Both enemies carry the blast template, but only one has IsSkill1 set. Two deaths leave one blast
// and one common effect, and the blast has no sideways shift.
TEST_F(DyingTest, SecondDeathEffectStaysWhereTheEnemyStood) {
    Enemy8& blasting = Spawn<Enemy8>({0.0f, 0.0f, 40.0f}, [&](Enemy8& e) {
        Drops(e, 0);
        e.IsSkill1 = true;
        e.SkillexplosionEffect = blast;
    });
    Enemy8& plain = Spawn<Enemy8>({6.0f, 0.0f, 40.0f}, [&](Enemy8& e) {
        Drops(e, 0);
        e.SkillexplosionEffect = blast;
    });
    Step();
    blasting.gameObject().SendMessage(messages::enemy::TakeDamage, 500);
    plain.gameObject().SendMessage(messages::enemy::TakeDamage, 500);
    const glm::vec3 where = blasting.transform().position();
    StepSeconds(1.5f);
    ASSERT_EQ(RootsNamed("DeathBlast").size(), 1u);
    EXPECT_EQ(RootsNamed("DeathBlast")[0]->transform().position(), where);
    EXPECT_EQ(RootsNamed("DeathEffect").size(), 1u);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"bf", "bf"}));
}

TEST_F(DyingTest, FireCasterRepeatsItsDeathStepsOnEveryHitAndDiesEarlier) {
    // The last argument adds children up to the flame holder. The layout already has children 0 to
    // 4, so index 21 needs 21 - 5 + 1 = 17 more, 22 in all.
    Enemy5& caster = Spawn<Enemy5>(
        {0.0f, 0.0f, 40.0f}, [&](Enemy5& e) { Drops(e, 0); }, 1.0f, Enemy5::kFlameHolderChild - 5 + 1);
    Step();
    ObjectRef object = &caster.gameObject();
    object->SendMessage(messages::enemy::TakeDamage, 500);
    // The second hit lands while the caster is dying: its death sound plays again, but the kill is
    // still counted once.
    object->SendMessage(messages::enemy::TakeDamage, 10);
    EXPECT_FLOAT_EQ(caster.hp, -350.0f);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"bf", "bf"}));
    EXPECT_EQ(BattleStats::Current().enemiesKilled, 1);
    float lastProgress = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Must come before the progress is read, as the caster reference is dead once the
            // object is gone. The last value stored is therefore from just before the removal.
            if (!object) return true;
            lastProgress = Progress(caster);
            return false;
        },
        2.0f));
    EXPECT_GT(lastProgress, 0.8f);
    EXPECT_LT(lastProgress, 0.9f);
}

// No damage number layer is built here, so the numbers become children of the canvas itself.
class DamageNumberTest : public EnemyScene {
protected:
    TemplateRef number = TemplateRef::Make("Number", [](GameObject& root) {
        root.AddComponent<Text>();
        root.AddComponent<TextController>().speed = 100.0f;
    });
};

// No AndroidTouch exists at first and the numbers still show; only one whose UIBool is false holds
// them back.
TEST_F(DamageNumberTest, HitsShowTheNegatedDamageOverTheEnemyWhileTheFieldHasAttention) {
    Enemy& enemy = Spawn<Enemy>({3.0f, 0.0f, 40.0f}, [&](Enemy& e) {
        e.prefabs = number;
        e.offset = {0.0f, 30.0f, 0.0f};
        e.move = false;
    });
    Step();
    enemy.gameObject().SendMessage(messages::enemy::TakeDamage, 30);
    const glm::vec3 expected =
        camera->GetComponent<Camera>()->WorldToScreenPoint(enemy.transform().position()) + glm::vec3(0.0f, 30.0f, 0.0f);
    ASSERT_EQ(canvas->transform().childCount(), 1);
    GameObject& shown = canvas->transform().GetChild(0).gameObject();
    EXPECT_EQ(shown.GetComponent<Text>()->text, "-30");
    EXPECT_NEAR(glm::distance(shown.transform().position(), expected), 0.0f, 1e-3f);
    // A fraction is kept in the text, while a whole number shows no decimals.
    enemy.gameObject().SendMessage(messages::enemy::TakeDamage, 12.5f);
    EXPECT_EQ(canvas->transform().GetChild(1).gameObject().GetComponent<Text>()->text, "-12.5");

    // Numbers rise and are gone half a second after they start.
    Step();
    EXPECT_GT(shown.transform().position().y, expected.y);
    // With the step before it, 36 frames or 0.56 s. The numbers are gone then, so the shown
    // reference must not be used below.
    StepSeconds(0.55f);
    EXPECT_EQ(canvas->transform().childCount(), 0);

    GameObject::Create("Rig").AddComponent<AndroidTouch>().UIBool = false;
    enemy.gameObject().SendMessage(messages::enemy::TakeDamage, 30);
    EXPECT_EQ(canvas->transform().childCount(), 0);
    // All three hits count, 30 + 12.5 + 30 = 72.5: without attention only the number is left out,
    // not the damage.
    EXPECT_FLOAT_EQ(enemy.hp, 150.0f - 72.5f);
}

TEST_F(DamageNumberTest, WithTheDebugSwitchTheArcherAndShutHurtLogWhereTheirNumbersGo) {
    GameObject::Create("GameManager").AddComponent<GameManager>().DebugSwitch = true;
    // Counts the log lines that start with the prefix; each comparison adds 0 or 1.
    const auto logged = [&](const std::string& prefix) {
        int count = 0;
        for (const LogLine& line : engine.log().lines()) count += line.text.rfind(prefix, 0) == 0;
        return count;
    };
    Enemy3& archer = Spawn<Enemy3>({0.0f, 0.0f, 40.0f}, [&](Enemy3& e) { e.prefabs = number; });
    Enemy& plain = Spawn<Enemy>({5.0f, 0.0f, 40.0f}, [&](Enemy& e) { e.prefabs = number; });
    auto& shut = GameObject::Create("Shut").AddComponent<ShutHurt>();
    shut.prefabs = number;
    // Set by hand, as this object does not come from the enemy template.
    shut.canvasTransform = canvas;
    shut.transform().SetPosition({0.0f, 0.0f, 10.0f});
    Step();
    plain.gameObject().SendMessage(messages::enemy::TakeDamage, 10);
    EXPECT_EQ(logged("物体转化后的屏幕坐标"), 0);
    archer.gameObject().SendMessage(messages::enemy::TakeDamage, 10);
    shut.gameObject().SendMessage(messages::damage_number::HurtText, 25);
    // One line from the archer and one from the shut object. The bracket in the prefix demands
    // that the coordinates follow directly.
    EXPECT_EQ(logged("物体转化后的屏幕坐标("), 2);
    EXPECT_EQ(logged("Text控件的屏幕坐标("), 2);
    const glm::vec3 at = camera->GetComponent<Camera>()->WorldToScreenPoint(shut.transform().position());
    // The shut object was hit last and logs this line second, so it is the newest in the log.
    EXPECT_EQ(engine.log().lines().back().text, "Text控件的屏幕坐标" + DamageNumber::VectorText(at));
    EXPECT_EQ(
        canvas->transform().GetChild(canvas->transform().childCount() - 1).gameObject().GetComponent<Text>()->text,
        "-25");
    // One decimal each, rounded: 30.04 becomes 30.0.
    EXPECT_EQ(DamageNumber::VectorText({1.0f, -2.5f, 30.04f}), "(1.0, -2.5, 30.0)");
}

}  // namespace
}  // namespace enemy_test
