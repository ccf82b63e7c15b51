// The enemy content: 21 ordinary and 21 boss templates built on the ten classes, each
// with the layout the enemy family relies on, and each able to walk up, hurt the
// castle, die and pay its coin.
#include <set>
#include <typeindex>

#include <gtest/gtest.h>

#include "battle/EnemyManager.h"
#include "enemies/CoinEff.h"
#include "enemies/Enemy.h"
#include "enemies/Enemy2.h"
#include "enemies/Enemy3.h"
#include "enemies/Enemy5.h"
#include "enemies/Enemy8.h"
#include "enemies/EnemyBullets.h"
#include "enemies/EnergyEff.h"
#include "enemies/ProjectileMoverEnemy.h"
#include "enemy_scene.h"
#include "names/Messages.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "progress/PrefKeys.h"
#include "scenes/templates/EnemyTemplates.h"
#include "scenes/looks/BarLook.h"
#include "scenes/looks/EnemyModel.h"
#include "scenes/looks/EnemyMotion.h"

namespace enemy_test {
namespace {

class EnemyTemplatesTest : public EnemyScene {
protected:
    std::vector<TemplateRef> ordinary = MakeEnemyTemplates(false);
    std::vector<TemplateRef> bosses = MakeEnemyTemplates(true);

    GameObject& Make(const TemplateRef& tmpl, glm::vec3 at = {0.0f, 0.0f, 40.0f}) {
        return Instantiate(tmpl, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // What a template's copy carries, after one frame (so that its start step ran).
    static const Material* LookMaterial(GameObject& enemy, int look) {
        auto* renderer = enemy.transform().GetChild(look + 1).gameObject().GetComponentInChildren<MeshRenderer>(true);
        return renderer ? renderer->sharedMaterial().get() : nullptr;
    }
    static GameObject* Part(GameObject& enemy, int look, const char* path) {
        Transform* part = enemy.transform().GetChild(look + 1).Find(path);
        return part ? &part->gameObject() : nullptr;
    }
    static Canvas& BarCanvas(GameObject& enemy) { return *enemy.transform().GetChild(0).gameObject().GetComponent<Canvas>(); }
    // What a kind's normal look is made of: its parts' names and colours.
    static std::string Silhouette(GameObject& enemy) {
        std::string parts;
        for (MeshRenderer* r : enemy.transform().GetChild(1).gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
            const glm::vec4 c = r->sharedMaterial()->color();
            parts += r->gameObject().name() + std::to_string(static_cast<int>(c.x * 255)) + "," +
                     std::to_string(static_cast<int>(c.y * 255)) + "," + std::to_string(static_cast<int>(c.z * 255)) + ";";
        }
        return parts;
    }
};

TEST_F(EnemyTemplatesTest, EveryKindHasTheLayoutTheEnemiesRelyOn) {
    ASSERT_EQ(ordinary.size(), static_cast<size_t>(kEnemyKinds));
    ASSERT_EQ(bosses.size(), static_cast<size_t>(kEnemyKinds));
    std::set<std::string> names;
    for (const auto* set : {&ordinary, &bosses})
        for (const TemplateRef& tmpl : *set) {
            ASSERT_TRUE(tmpl);
            names.insert(tmpl.name());
            GameObject& enemy = Make(tmpl);
            Step();
            const std::string what = tmpl.name();
            auto* component = enemy.GetComponent<EnemyBase>();
            ASSERT_TRUE(component) << what;
            EXPECT_EQ(enemy.GetComponents<EnemyBase>().size(), 1u) << what;
            EXPECT_EQ(enemy.tag(), "Enemy") << what;
            EXPECT_TRUE(enemy.GetComponent<CapsuleCollider>()) << what;
            EXPECT_TRUE(component->hpSlider) << what;
            EXPECT_TRUE(enemy.transform().GetChild(0).gameObject().GetComponent<Canvas>()) << what;
            EXPECT_FLOAT_EQ(component->hpSlider->value(), 1.0f) << what;
            for (const char* state : {"Walk", "Idle", "Attack1", "Skill1", "Skill2", "Skill3", "Defend", "Die"})
                EXPECT_GE(component->Anima->controller()->Find(state), 0) << what << " " << state;
            EXPECT_EQ(ActiveLook(*component), EnemyBase::kLookNormal) << what;
            const Material* looks[3] = {LookMaterial(enemy, 0), LookMaterial(enemy, 1), LookMaterial(enemy, 2)};
            for (int a = 0; a < 3; ++a)
                for (int b = a + 1; b < 3; ++b) {
                    ASSERT_TRUE(looks[a] && looks[b]) << what;
                    EXPECT_NE(looks[a]->color(), looks[b]->color()) << what << " looks " << a << " " << b;
                }
            EXPECT_TRUE(component->explosionEffect.get()) << what;
            EXPECT_TRUE(component->explosionenergy.get()) << what;
            EXPECT_GE(component->speed, 1.5f) << what << ": slows assume at least 1.5 units/s";
            Destroy(&enemy);
        }
    EXPECT_EQ(names.size(), 2u * kEnemyKinds);
}

TEST_F(EnemyTemplatesTest, CopiesShareTheirLooksAndBossesAreBiggerAndStronger) {
    for (int kind = 0; kind < kEnemyKinds; ++kind) {
        GameObject& a = Make(ordinary[kind]);
        GameObject& b = Make(ordinary[kind], {5.0f, 0.0f, 40.0f});
        GameObject& boss = Make(bosses[kind], {10.0f, 0.0f, 40.0f});
        EXPECT_EQ(LookMaterial(a, 2), LookMaterial(b, 2)) << kind;
        auto* plain = a.GetComponent<EnemyBase>();
        auto* big = boss.GetComponent<EnemyBase>();
        EXPECT_GT(boss.transform().localScale().x, a.transform().localScale().x) << kind;
        EXPECT_GE(big->hp, 4.0f * plain->hp) << kind;
        EXPECT_GT(big->Harm, plain->Harm) << kind;
        EXPECT_EQ(big->Energyprobability, 100) << kind;
        EXPECT_EQ(typeid(*big), typeid(*plain)) << kind;
        for (GameObject* o : {&a, &b, &boss}) Destroy(o);
    }
}

TEST_F(EnemyTemplatesTest, EveryClassAndEveryFeatureAppears) {
    std::set<std::type_index> classes;
    bool melee = false, homing = false, physics = false, charge = false, rage = false, skillShot = false,
         flames = false, doubleDeath = false, coinOnDeath = true;
    for (const TemplateRef& tmpl : ordinary) {
        GameObject& enemy = Make(tmpl);
        Step();
        EnemyBase& e = *enemy.GetComponent<EnemyBase>();
        classes.insert(typeid(e));
        melee |= !e.EnemybulletPrefab;
        if (e.EnemybulletPrefab) {
            GameObject& shot = Make(e.EnemybulletPrefab, {50.0f, 0.0f, 50.0f});
            EXPECT_TRUE(shot.GetComponent<EnemyBullets>()) << tmpl.name();
            EXPECT_TRUE(shot.GetComponentInChildren<MeshRenderer>()) << tmpl.name() << ": a shot is seen";
            (shot.GetComponentInChildren<ProjectileMoverEnemy>() ? physics : homing) = true;
            Destroy(&shot);
        }
        if (auto* e2 = enemy.GetComponent<Enemy2>()) {
            charge |= e2->IsSkill1;
            rage |= e2->IsSkill2;
            if (e2->IsSkill1) {
                EXPECT_LT(e2->TargetDistance, 6.0f) << tmpl.name() << ": the charge starts at 6";
            }
        }
        if (auto* e3 = enemy.GetComponent<Enemy3>()) skillShot |= e3->IsSkill1 && e3->EnemybulletPrefab;
        if (auto* e5 = enemy.GetComponent<Enemy5>()) flames |= e5->FirHuo && e5->SkillHuo;
        if (auto* e8 = enemy.GetComponent<Enemy8>(); e8 && e8->IsSkill1 && e8->SkillexplosionEffect) {
            doubleDeath = true;
            GameObject& blast = Make(e8->SkillexplosionEffect, {50.0f, 0.0f, 50.0f});
            coinOnDeath &= blast.GetComponent<CoinEff>() != nullptr;
            Destroy(&blast);
        }
        for (const TemplateRef* effect : {&e.explosionEffect, &e.explosionenergy}) {
            GameObject& drop = Make(*effect, {50.0f, 0.0f, 50.0f});
            const bool pays = effect == &e.explosionEffect ? drop.GetComponent<CoinEff>() != nullptr
                                                           : drop.GetComponent<EnergyEff>() != nullptr;
            coinOnDeath &= pays;
            Destroy(&drop);
        }
        Destroy(&enemy);
    }
    EXPECT_EQ(classes.size(), 10u);
    EXPECT_TRUE(melee && homing && physics && charge && rage && skillShot && flames && doubleDeath && coinOnDeath);
}

// Each kind, alone in front of the castle, hurts it; killed, it pays one coin of the
// level's gold.
TEST_F(EnemyTemplatesTest, EveryKindHurtsTheCastleDiesAndPaysItsCoin) {
    GiveCastleABody(1.5f);
    GameObject& rig = GameObject::Create("Main Camera", camera);
    GameObject::Create("Coin", &rig);
    GameObject::Create("Energy", &rig);
    auto& spawner = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
    spawner.SetEnabled(false);
    spawner.Coin = 13;
    for (const TemplateRef& tmpl : ordinary) {
        ObjectRef enemy = &Make(tmpl, {3.0f, 0.0f, 12.0f});
        enemy->BroadcastMessage(messages::enemy::SetProperty, 1.0f);
        const float before = CastleHp();
        EXPECT_TRUE(StepUntil([&] { return CastleHp() < before; }, 20.0f)) << tmpl.name();
        const int coins = prefs::Coin.Get();
        enemy->SendMessage(messages::enemy::TakeDamage, 100000);
        EXPECT_TRUE(StepUntil([&] { return !enemy; }, 3.0f)) << tmpl.name();
        EXPECT_TRUE(StepUntil([&] { return prefs::Coin.Get() > coins; }, 10.0f)) << tmpl.name();
        EXPECT_EQ(prefs::Coin.Get(), coins + 13) << tmpl.name();
        StepSeconds(2.0f);  // the dead kind's projectiles land before the next one comes
    }
}

// Each kind is told apart by what it is made of and its colours; each look by its mark
// (a gold ring when marked, ice and frost when slowed); a boss by its crown and aura.
// The first mesh of the normal look is the body, whose shared material a spell tints.
TEST_F(EnemyTemplatesTest, KindsLooksAndBossesEachShowTheirOwnMarks) {
    std::set<std::string> silhouettes;
    for (int kind = 0; kind < kEnemyKinds; ++kind) {
        GameObject& enemy = Make(ordinary[kind]);
        GameObject& boss = Make(bosses[kind], {10.0f, 0.0f, 40.0f});
        const std::string what = ordinary[kind].name();
        silhouettes.insert(Silhouette(enemy));
        EXPECT_EQ(enemy.transform().GetChild(1).gameObject().GetComponentInChildren<MeshRenderer>(true)->gameObject().name(),
                  "Body") << what;
        EXPECT_TRUE(Part(enemy, 1, enemy_model::kMarkRing)) << what << ": no ring on the marked look";
        EXPECT_FALSE(Part(enemy, 0, enemy_model::kMarkRing)) << what;
        EXPECT_TRUE(Part(enemy, 2, "Frost") && Part(enemy, 2, "Frost")->GetComponent<ParticleSystem>()) << what;
        EXPECT_FALSE(Part(enemy, 0, "Frost")) << what;
        for (int look = 0; look < 3; ++look) {
            EXPECT_TRUE(Part(boss, look, "Pose/Crown") && Part(boss, look, "Aura")) << what << " look " << look;
            EXPECT_FALSE(Part(enemy, look, "Pose/Crown") || Part(enemy, look, "Aura")) << what << " look " << look;
        }
        Destroy(&enemy);
        Destroy(&boss);
    }
    EXPECT_EQ(silhouettes.size(), static_cast<size_t>(kEnemyKinds)) << "two kinds look exactly alike";
}

// A crowd at full strength shows no bars: an enemy's bar appears with its first hit and
// turns from green to red as it empties.
TEST_F(EnemyTemplatesTest, AnEnemysBarShowsOnceItIsHurtAndReddensAsItEmpties) {
    GameObject& enemy = Make(ordinary[0]);
    enemy.BroadcastMessage(messages::enemy::SetProperty, 1.0f);
    EXPECT_FALSE(BarCanvas(enemy).enabled()) << "shown before its first frame";
    Step();
    EXPECT_FALSE(BarCanvas(enemy).enabled());
    auto* fill = enemy.transform().GetChild(0).Find("Track/Fill")->gameObject().GetComponent<Image>();
    enemy.SendMessage(messages::enemy::TakeDamage, 30);
    Step();
    EXPECT_TRUE(BarCanvas(enemy).enabled());
    const glm::vec4 hurt = fill->color;
    EXPECT_GT(hurt.y, hurt.x) << "still mostly green at 80 %";
    enemy.SendMessage(messages::enemy::TakeDamage, 100);
    Step();
    EXPECT_GT(fill->color.x, fill->color.y) << "red near the end";
    EXPECT_EQ(BarLook::FillColour(1.0f), BarLook::FillColour(2.0f));
    EXPECT_GT(BarLook::FillColour(1.0f).y, 0.8f);
    EXPECT_LT(BarLook::FillColour(0.0f).y, 0.2f);
}

// The blows swing through at the moment they hurt the castle (half-way through the
// clip for a blow, 0.6 for a skill), drawn back just before; skills glow while they
// gather and stop glowing once they land; every clip ends at rest.
TEST_F(EnemyTemplatesTest, EachAttackSwingsThroughAtItsHitMoment) {
    struct Case {
        const char* clip;
        float hit;
        bool glows;
    };
    for (Case c : {Case{"Attack1", 0.5f, false}, Case{"Skill1", 0.6f, true}, Case{"Skill3", 0.6f, true}}) {
        using P = EnemyMotion::Posture;
        const P drawn = EnemyMotion::ClipPosture(c.clip, c.hit - 0.15f, 0.0f);
        const P strike = EnemyMotion::ClipPosture(c.clip, c.hit, 0.0f);
        const P after = EnemyMotion::ClipPosture(c.clip, c.hit + 0.15f, 0.0f);
        const P end = EnemyMotion::ClipPosture(c.clip, 1.0f, 0.0f);
        EXPECT_LT(drawn.arm, 0.0f) << c.clip << ": the weapon is not drawn back";
        EXPECT_GT(strike.arm, 80.0f) << c.clip << ": the weapon has not come down";
        EXPECT_GT(strike.lunge, 0.2f) << c.clip << ": no step into the blow";
        EXPECT_EQ(drawn.glow > 0.0f, c.glows) << c.clip;
        EXPECT_EQ(after.glow, 0.0f) << c.clip;
        EXPECT_FLOAT_EQ(end.arm, P{}.arm) << c.clip;
        EXPECT_FLOAT_EQ(end.lunge, 0.0f) << c.clip;
    }
    EXPECT_GT(EnemyMotion::ThrowPosture(0.25f).arm, 80.0f) << "a shot is thrown";
    EXPECT_LT(EnemyMotion::ClipPosture("Die", 1.0f, 0.0f).lean, -80.0f) << "the dead fall";
}

// The model moves, the enemy does not: a kind with its motion and the same kind without
// it walk, stop and strike exactly alike, while only the first one's body moves.
TEST_F(EnemyTemplatesTest, MotionMovesTheLooksAndNothingTheGameSees) {
    GameObject& moving = Make(ordinary[0], {0.0f, 0.0f, 12.0f});
    GameObject& still = Make(ordinary[0], {0.0f, 0.0f, -12.0f});
    still.GetComponent<EnemyMotion>()->SetEnabled(false);
    for (GameObject* e : {&moving, &still}) e->BroadcastMessage(messages::enemy::SetProperty, 1.0f);
    auto* a = moving.GetComponent<EnemyBase>();
    auto* b = still.GetComponent<EnemyBase>();
    GameObject* pose = Part(moving, 0, enemy_model::kPose);
    GameObject* stillPose = Part(still, 0, enemy_model::kPose);
    bool posed = false, flashed = false;
    for (int frame = 0; frame < 400; ++frame) {
        if (frame == 300)
            moving.SendMessage(messages::enemy::TakeDamage, 1), still.SendMessage(messages::enemy::TakeDamage, 1);
        Step();
        ASSERT_FLOAT_EQ(glm::length(moving.transform().position()), glm::length(still.transform().position())) << frame;
        ASSERT_EQ(Clip(*a), Clip(*b)) << frame;
        ASSERT_EQ(a->timer, b->timer) << frame;
        ASSERT_EQ(stillPose->transform().localPosition(), glm::vec3(0.0f));
        posed |= pose->transform().localPosition() != glm::vec3(0.0f);
        flashed |= Part(moving, 0, "Pose/Flash")->activeSelf();
    }
    EXPECT_FALSE(a->move) << "never reached the castle";
    EXPECT_TRUE(posed);
    EXPECT_TRUE(flashed) << "no flash when hit";
    EXPECT_FALSE(Part(moving, 0, "Pose/Flash")->activeSelf()) << "the flash stays on";
}

// The motion moves only the look on show. A look shown after this frame's motion ran
// (a hit landing late in the frame) still shows this frame's pose, the one the look it
// replaces had: never the pose of the last time it was on show.
TEST_F(EnemyTemplatesTest, ALookShownLateInTheFrameShowsThePoseOfTheMoment) {
    GameObject& enemy = Make(ordinary[0], {0.0f, 0.0f, 12.0f});
    auto placement = [&](int look, const char* part) {
        const Transform& t = Part(enemy, look, part)->transform();
        return std::pair(t.localPosition(), t.localRotation());
    };
    Step(10);  // rising, then walking: the pose changes every frame
    int shown = EnemyBase::kLookNormal;
    for (int look : {EnemyBase::kLookSlowed, EnemyBase::kLookMarked, EnemyBase::kLookNormal, EnemyBase::kLookSlowed}) {
        Step(25);
        enemy.BroadcastMessage(messages::enemy::SetColor, look);
        ASSERT_TRUE(Part(enemy, look, "")->activeSelf() && !Part(enemy, shown, "")->activeSelf());
        for (const char* part : {enemy_model::kPose, "Pose/Arm"})
            EXPECT_EQ(placement(look, part), placement(shown, part)) << "look " << look << ", " << part;
        shown = look;
    }
}

// Where an enemy appears a short flash is left on the field, and goes again.
TEST_F(EnemyTemplatesTest, AnEnemyLeavesAFlashWhereItAppears) {
    Make(ordinary[3], {4.0f, 0.0f, 30.0f});
    Step();
    ASSERT_EQ(RootsNamed("SpawnFlash").size(), 1u);
    EXPECT_EQ(RootsNamed("SpawnFlash")[0]->transform().position(), glm::vec3(4.0f, 0.0f, 30.0f));
    StepSeconds(2.0f);
    EXPECT_TRUE(RootsNamed("SpawnFlash").empty());
}

}  // namespace
}  // namespace enemy_test
