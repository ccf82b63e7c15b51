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
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PrefKeys.h"
#include "scenes/EnemyTemplates.h"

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
        enemy->BroadcastMessage("SetProperty", 1.0f);
        const float before = CastleHp();
        EXPECT_TRUE(StepUntil([&] { return CastleHp() < before; }, 20.0f)) << tmpl.name();
        const int coins = prefs::Coin.Get();
        enemy->SendMessage("TakeDamage", 100000);
        EXPECT_TRUE(StepUntil([&] { return !enemy; }, 3.0f)) << tmpl.name();
        EXPECT_TRUE(StepUntil([&] { return prefs::Coin.Get() > coins; }, 10.0f)) << tmpl.name();
        EXPECT_EQ(prefs::Coin.Get(), coins + 13) << tmpl.name();
        StepSeconds(2.0f);  // the dead kind's projectiles land before the next one comes
    }
}

}  // namespace
}  // namespace enemy_test
