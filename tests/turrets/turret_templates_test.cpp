// The turret content: the six templates T1 .. T6 hold what the turrets' code expects of
// them, their projectiles carry trigger volumes where the hit rules need them, and the
// looks (the turning head, the hit effects, the range ring) show the fight without
// changing it and clean up after themselves.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "../enemies/enemy_scene.h"
#include "config/DataCtrl.h"
#include "enemies/Enemy.h"
#include "names/Messages.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/templates/ProjectileTemplates.h"
#include "scenes/templates/TurretEffects.h"
#include "scenes/templates/TurretTemplates.h"
#include "scenes/templates/TurretTuning.h"
#include "scenes/looks/HitFlash.h"
#include "scenes/looks/TurretAim.h"
#include "turrets/Bullets.h"
#include "turrets/Bullets2.h"
#include "turrets/Bullets3.h"
#include "turrets/Bullets4.h"
#include "turrets/Bullets5.h"
#include "turrets/Bullets6.h"
#include "turrets/Turret.h"
#include "turrets/Turret2.h"
#include "turrets/Turret3.h"
#include "turrets/Turret4.h"
#include "turrets/Turret5.h"
#include "turrets/Turret6.h"

namespace enemy_test {
namespace {

const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// What the test reads of each kind: its turret's template values (after its first
// frame), its projectile class, its table's ranges and its ordinary hit effect.
struct TurretValues {
    Component* turret = nullptr;
    TemplateRef bulletPrefab;
    ObjectRef firePosition;
    bool useLaser = true;
    float AttackEnemys = 0.0f;
    const CapsuleCollider* AttackRanger = nullptr;
};

struct KindCase {
    int kind;
    std::function<TurretValues(GameObject&)> turret;
    std::function<bool(GameObject&)> isProjectile;
    float firstRange;
    float farthestRange;
    const char* hitEffect;
};

template <typename T>
float RangeAt(int level) {
    return static_cast<float>((*T::Table().Find(level))->AttackRange);
}

template <typename T, typename B>
KindCase Kind(int kind, const char* hitEffect) {
    float farthest = 0.0f;
    for (const auto& [key, row] : T::Table()) farthest = std::max(farthest, static_cast<float>(row->AttackRange));
    auto values = [](GameObject& o) {
        TurretValues v;
        T* t = o.GetComponent<T>();
        if (!t) return v;
        v = {t, t->bulletPrefab, {}, t->useLaser, t->AttackEnemys, t->AttackRanger.get()};
        if constexpr (requires { t->firePosition; }) v.firePosition = t->firePosition;
        return v;
    };
    return {kind, values, [](GameObject& o) { return o.GetComponent<B>() != nullptr; }, RangeAt<T>(1), farthest, hitEffect};
}

// The tables must be loaded before the cases read them.
std::vector<KindCase> Cases() {
    DataCtrl::Instance().LoadAllCfg();
    return {Kind<Turret, Bullets>(1, "Spark"),          Kind<Turret2, Bullets2>(2, "BlastRing"),
            Kind<Turret3, Bullets3>(3, "FrostBurst"),   Kind<Turret4, Bullets4>(4, "ReaperHit"),
            Kind<Turret5, Bullets5>(5, "LightningBolt"), Kind<Turret6, Bullets6>(6, "OrbHop")};
}

class TurretTemplatesTest : public EnemyScene {
protected:
    TurretTemplates templates = MakeTurretTemplates();
    std::vector<KindCase> cases = Cases();

    // A turret placed and named the way the battle's bootstrap does it, after its first
    // frame. A reaper kills outright only when asked to (`killChance`), so that the
    // tests know which effect its hits show.
    GameObject& PlaceTurret(int kind, glm::vec3 at, float killChance = 0.0f) {
        GameObject& turret = Instantiate(templates[static_cast<size_t>(kind - 1)], at, kNoRotation);
        turret.SetName("T" + std::to_string(kind) + "1");
        turret.BroadcastMessage(messages::turret::SetName, std::string("1"));
        Step();
        if (auto* reaper = turret.GetComponent<Turret4>()) reaper->SecKill = killChance;
        return turret;
    }
    // An enemy that stands still and outlives many hits, with a body the ranges see.
    GameObject& StandingEnemy(glm::vec3 at) {
        GameObject& enemy = Spawn<Enemy>(at, [](Enemy& e) {
                                e.speed = 0.0f;
                                e.hp = 1.0e6f;
                            }).gameObject();
        auto& body = enemy.AddComponent<CapsuleCollider>();
        body.SetHeight(2.0f);
        body.SetCenter({0.0f, 1.0f, 0.0f});
        return enemy;
    }
    static GameObject& Child(GameObject& parent, const std::string& name) {
        Transform* found = parent.transform().Find(name);
        EXPECT_NE(found, nullptr) << "no child " << name << " under " << parent.name();
        return found->gameObject();
    }
    std::vector<ObjectRef> Copies(const std::string& name) const {
        std::vector<ObjectRef> copies;
        for (GameObject* root : RootsNamed(name)) copies.emplace_back(root);
        return copies;
    }
};

TEST_F(TurretTemplatesTest, EveryKindHasItsRangeVolumeFirePositionProjectileAndHiddenRing) {
    for (const KindCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        const TemplateRef& tmpl = templates[static_cast<size_t>(c.kind - 1)];
        EXPECT_EQ(tmpl.name(), "T" + std::to_string(c.kind));
        GameObject& turret = Instantiate(tmpl, {0.0f, 0.0f, 40.0f}, kNoRotation);
        Step();
        ASSERT_TRUE(c.turret(turret).turret);
        EXPECT_EQ(turret.transform().localScale(), glm::vec3(1.0f)) << "the range radius is in world units";
        EXPECT_EQ(turret.tag(), "Untagged");

        // The range: one trigger capsule on the turret's own object, upright and taller
        // than it is wide at any range of its table, with the level-1 range of its kind.
        ASSERT_EQ(turret.GetComponents<Collider>().size(), 1u);
        auto* range = turret.GetComponent<CapsuleCollider>();
        ASSERT_TRUE(range);
        EXPECT_TRUE(range->isTrigger());
        EXPECT_EQ(range->direction(), 1);
        EXPECT_GT(range->height(), 2.0f * c.farthestRange);
        EXPECT_FLOAT_EQ(range->radius(), c.firstRange);

        // The template's values, and a projectile template of its kind's class.
        const TurretValues v = c.turret(turret);
        EXPECT_EQ(v.AttackRanger, range);
        EXPECT_FALSE(v.useLaser);
        if (c.kind >= 2 && c.kind <= 4) {
            EXPECT_FLOAT_EQ(v.AttackEnemys, 1.0f);
        }
        ASSERT_TRUE(v.bulletPrefab);
        GameObject& shot = Instantiate(v.bulletPrefab, {0.0f, 0.0f, 60.0f}, kNoRotation);
        EXPECT_TRUE(c.isProjectile(shot));
        Destroy(&shot);

        // Shots start on the head's turning axis above the foot, except for the
        // lightning tower, whose class has no fire position.
        if (c.kind == 5) {
            EXPECT_EQ(turret.transform().Find("FirePosition"), nullptr);
        } else {
            const ObjectRef& fire = v.firePosition;
            ASSERT_TRUE(fire);
            EXPECT_EQ(fire->transform().parent(), &turret.transform());
            const glm::vec3 at = fire->transform().localPosition();
            EXPECT_EQ(glm::vec2(at.x, at.z), glm::vec2(0.0f));
            EXPECT_GT(at.y, 1.0f);
        }
        EXPECT_TRUE(turret.GetComponentInChildren<TurretAim>());
        EXPECT_FALSE(Child(turret, kRangeRingName).activeSelf());
        Destroy(&turret);
        Step();
    }
}

TEST_F(TurretTemplatesTest, OnlyTheAreaAndChainProjectilesHaveTriggerVolumes) {
    const ProjectileTemplates projectiles = MakeProjectileTemplates();
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        GameObject& shot = Instantiate(projectiles[static_cast<size_t>(kind - 1)], {0.0f, 0.0f, 60.0f}, kNoRotation);
        EXPECT_EQ(shot.transform().localScale(), glm::vec3(1.0f)) << "volume radii are in world units";
        const auto colliders = shot.GetComponentsInChildren<Collider>(true);
        if (kind == 1) {
            EXPECT_TRUE(colliders.empty());
        } else {
            ASSERT_EQ(colliders.size(), 1u);
            auto* volume = shot.GetComponent<SphereCollider>();
            ASSERT_TRUE(volume);
            EXPECT_TRUE(volume->isTrigger());
            if (kind == 6) {
                EXPECT_FLOAT_EQ(volume->radius(), turret_tuning::kBounceRadius);
            }
        }
        Destroy(&shot);
    }
}

TEST_F(TurretTemplatesTest, EveryHitEffectGoesWhenItsLifetimeIsOver) {
    const TurretEffects fx = MakeTurretEffects();
    for (const TemplateRef& effect :
         {fx.spark, fx.blastRing, fx.frostBurst, fx.reaperHit, fx.killFlash, fx.lightningBolt, fx.orbHop}) {
        SCOPED_TRACE(effect.name());
        GameObject& copy = Instantiate(effect, {0.0f, 0.0f, 50.0f}, kNoRotation);
        auto* flash = copy.GetComponent<HitFlash>();
        ASSERT_TRUE(flash);
        flash->SetRadius(3.0f);
        const ObjectRef ref(&copy);
        const float lifetime = flash->lifetime;
        EXPECT_GT(lifetime, 0.2f) << "too short to be seen";
        EXPECT_LT(lifetime, 1.5f);
        StepSeconds(lifetime - 0.1f);
        EXPECT_TRUE(ref);
        StepSeconds(0.15f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(TurretTemplatesTest, TheBlastRingCoversTheBlastRadius) {
    const TurretEffects fx = MakeTurretEffects();
    GameObject& copy = Instantiate(fx.blastRing, {0.0f, 0.0f, 50.0f}, kNoRotation);
    copy.GetComponent<HitFlash>()->SetRadius(3.5f);
    StepSeconds(0.3f);
    const Transform& ring = Child(copy, "Ring").transform();
    for (int i = 0; i < ring.childCount(); ++i) {
        const glm::vec3 at = ring.GetChild(i).localPosition();
        EXPECT_NEAR(glm::length(glm::vec2(at.x, at.z)), 3.5f, 1e-4f);
    }
}

// Each kind, left alone with one enemy in range: it fires, its head turns to the enemy,
// and the hit shows its effect by the enemy, which then removes itself.
TEST_F(TurretTemplatesTest, EachKindShowsItsHitOnTheEnemyAndTheEffectGoes) {
    for (const KindCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        GameObject& turret = PlaceTurret(c.kind, {0.0f, 0.0f, 40.0f});
        GameObject& enemy = StandingEnemy({6.0f, 0.0f, 40.0f});
        ASSERT_TRUE(StepUntil([&] { return !Copies(c.hitEffect).empty(); }, 5.0f)) << "no " << c.hitEffect;
        const ObjectRef first = Copies(c.hitEffect).front();
        EXPECT_LT(glm::distance(glm::vec2(first->transform().position().x, first->transform().position().z),
                                glm::vec2(6.0f, 40.0f)),
                  1.5f)
            << "the effect shows by the enemy";
        StepSeconds(0.4f);
        const Transform& head = turret.GetComponentInChildren<TurretAim>()->transform();
        EXPECT_GT(glm::dot(head.forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.95f) << "the head faces the enemy";
        StepSeconds(1.0f);
        EXPECT_FALSE(first);
        Destroy(&turret);
        Destroy(&enemy);
        StepSeconds(2.5f);  // every projectile and effect of this kind is gone
    }
}

// A turret sold while its shot flies: the hit deals nothing, so nothing shows either.
TEST_F(TurretTemplatesTest, AShotWhoseTurretIsGoneShowsNoHit) {
    for (const KindCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        GameObject& turret = PlaceTurret(c.kind, {0.0f, 0.0f, 40.0f});
        // The reaper's kill chance outlives it; without one its shard only hurts.
        if (auto* reaper = turret.GetComponent<Turret4>()) Turret4::_Instance.Remember(*reaper);
        GameObject& enemy = StandingEnemy({6.0f, 0.0f, 40.0f});
        const float hp = enemy.GetComponent<Enemy>()->hp;
        auto shotOut = [&] {
            return std::ranges::any_of(engine.roots(), [&](GameObject* root) { return c.isProjectile(*root); });
        };
        ASSERT_TRUE(StepUntil(shotOut, 2.0f));
        Destroy(&turret);
        const bool shown = StepUntil([&] { return !Copies(c.hitEffect).empty() || !Copies("KillFlash").empty(); }, 2.5f);
        EXPECT_FALSE(shown);
        EXPECT_EQ(enemy.GetComponent<Enemy>()->hp, hp);
        Destroy(&enemy);
        Step();
    }
}

// The reaper's shard shows the kill flash only when it killed outright: with the
// instant-kill chance above every draw it always does, with none it never does.
TEST_F(TurretTemplatesTest, TheReaperShowsTheKillFlashOnlyOnAnInstantKill) {
    struct Case {
        float chance;
        const char* shown;
        const char* never;
    };
    for (const Case& c : {Case{101.0f, "KillFlash", "ReaperHit"}, Case{0.0f, "ReaperHit", "KillFlash"}}) {
        SCOPED_TRACE(c.shown);
        GameObject& turret = PlaceTurret(4, {0.0f, 0.0f, 40.0f}, c.chance);
        GameObject& enemy = StandingEnemy({6.0f, 0.0f, 40.0f});
        bool seenNever = false;
        EXPECT_TRUE(StepUntil(
            [&] {
                seenNever = seenNever || !Copies(c.never).empty();
                return !Copies(c.shown).empty();
            },
            5.0f));
        EXPECT_FALSE(seenNever);
        Destroy(&turret);
        Destroy(&enemy);
        StepSeconds(2.5f);
    }
}

// The flying projectiles reach an enemy at the farthest range of the last level well
// within the 2 seconds they live, along their arc.
TEST_F(TurretTemplatesTest, ShotsReachTheFarthestRangeWithinTheirLifetime) {
    for (const KindCase& c : cases) {
        if (c.kind == 5) continue;  // the strike does not fly
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        GameObject& turret = PlaceTurret(c.kind, {0.0f, 0.0f, 40.0f});
        const float range = c.farthestRange;
        GameObject& enemy = StandingEnemy({range, 0.0f, 40.0f});
        const TurretValues v = c.turret(turret);
        GameObject& shot = Instantiate(v.bulletPrefab, v.firePosition->transform().position(), kNoRotation);
        shot.BroadcastMessage(messages::projectile::SetTarget, ObjectRef(&enemy));
        shot.BroadcastMessage(messages::projectile::SetTA, ObjectRef(&turret));
        float flight = 0.0f;
        EXPECT_TRUE(StepUntil(
            [&] {
                flight += kDt;
                return !Copies(c.hitEffect).empty();
            },
            2.0f))
            << "no hit within the lifetime at range " << range;
        EXPECT_LT(flight, 1.9f);
        Destroy(&turret);
        Destroy(&enemy);
        StepSeconds(2.5f);
    }
}

TEST_F(TurretTemplatesTest, TheRangeRingLiesOnTheGroundAndFollowsTheRangeOnceShown) {
    GameObject& turret = PlaceTurret(1, {3.0f, 2.0f, 40.0f});  // raised, as on a wall
    GameObject& ring = Child(turret, kRangeRingName);
    ring.SetActive(true);
    Step();
    auto segmentRadius = [&] {
        const Transform& line = Child(ring, "Line").transform();
        const glm::vec3 at = line.GetChild(0).position() - turret.transform().position();
        return glm::length(glm::vec2(at.x, at.z));
    };
    EXPECT_NEAR(ring.transform().position().y, 0.0f, 0.1f);
    EXPECT_NEAR(segmentRadius(), RangeAt<Turret>(1), 1e-3f);

    PlayerPrefs::SetInt("Coin", 1000000);
    turret.BroadcastMessage(messages::turret::Upgrades);
    Step();
    EXPECT_NEAR(segmentRadius(), RangeAt<Turret>(2), 1e-3f);
}

}  // namespace
}  // namespace enemy_test
