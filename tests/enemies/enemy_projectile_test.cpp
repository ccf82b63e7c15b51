// Enemy projectiles: the homing arc and the damage on arrival, lost targets, the
// whole-number damage of skill shots, and the physics part with its flash, impact and
// trails.
#include <cmath>

#include <gtest/gtest.h>

#include "enemies/EnemyBullets.h"
#include "enemies/HomingStep.h"
#include "enemies/ProjectileMoverEnemy.h"
#include "enemy_scene.h"
#include "names/Messages.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace enemy_test {
namespace {

// Degrees the nose points above the straight line from `from` to the castle at the origin.
float Pitch(const Transform& t, glm::vec3 from) {
    // The castle is at the origin, so the way there is just -from. A from at the origin itself has
    // no direction and must not be passed.
    const glm::vec3 toCastle = glm::normalize(-from);
    // Rounding can push the dot product of two unit vectors slightly above 1, where acos gives no
    // number; the clamp prevents that.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(t.forward(), toCastle), -1.0f, 1.0f)));
    // The angle has no sign of its own, so the heights of the two directions decide it: above the
    // straight line counts as positive.
    return t.forward().y >= toCastle.y ? angle : -angle;
}

class ProjectileTest : public EnemyScene {
protected:
    // Sends the target and then the damage before any frame runs. An empty target falls back to
    // the castle, so this helper cannot fire a shot without one. Callers that step until the shot
    // is gone keep an ObjectRef, not the reference.
    GameObject& Launch(glm::vec3 from, const MessageArg& harm, float speed = 10.0f, ObjectRef target = {}) {
        GameObject& shot = Instantiate(
            TemplateRef::Make("Shot", [speed](GameObject& root) { root.AddComponent<EnemyBullets>().speed = speed; }),
            from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        shot.BroadcastMessage(messages::enemy_projectile::SetTarget, target ? target : ObjectRef(castle));
        shot.BroadcastMessage(messages::enemy_projectile::SetHarm, harm);
        return shot;
    }
};

TEST_F(ProjectileTest, FliesAnArcThatStartsSteepAndEndsFlatThenHurtsTheCastle) {
    const glm::vec3 launch{0.0f, 0.0f, 10.0f};
    ObjectRef shot = &Launch(launch, 12);
    const float full = CastleHp();
    Step();
    EXPECT_NEAR(Pitch(shot->transform(), launch), 42.0f, 0.01f);  // 45 x 1, capped
    glm::vec3 from = shot->transform().position();
    bool sawHalfway = false;
    // The flight clears move on arrival, while the object itself lingers, so the component can
    // still be read here.
    while (shot->GetComponent<EnemyBullets>()->move) {
        Step();
        // Each step turned the nose by the distance left when it began.
        const float remaining = glm::length(from);
        // Measured from where the step began, because the nose is turned before the shot moves on.
        const float pitch = Pitch(shot->transform(), from);
        EXPECT_NEAR(pitch, std::min(45.0f * remaining / 10.0f, 42.0f), 0.05f) << remaining;
        // A step covers at most 10/64 = 0.156, less than the 0.2 width of this window, so at least
        // one step must fall inside it.
        if (std::abs(remaining - 5.0f) < 0.1f) {
            EXPECT_NEAR(pitch, 22.5f, 0.5f);
            sawHalfway = true;
        }
        from = shot->transform().position();
        // Ends the loop if the shot circles or hangs; the flight itself needs only a little over a
        // second.
        ASSERT_LT(Time::time(), 10.0) << "never arrived";
    }
    EXPECT_TRUE(sawHalfway);
    EXPECT_LT(glm::length(from), 0.5f);  // arrived, and flat by then: under 45 x 0.05 degrees
    EXPECT_FLOAT_EQ(CastleHp(), full - 12.0f);

    // It stays where it stopped for half a second, dealing nothing more.
    const glm::vec3 stopped = shot->transform().position();
    // 29 frames are 0.45 s and the 6 after them make 0.55 s, so the checks stand on either side of
    // the half second.
    StepSeconds(0.45f);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->transform().position(), stopped);
    StepSeconds(0.1f);
    EXPECT_FALSE(shot);
    EXPECT_FLOAT_EQ(CastleHp(), full - 12.0f);
}

// From 0.3 away the shot is within arrival distance from the start. The damage has to be in place
// before the first frame, or this hit would deal none.
TEST_F(ProjectileTest, AShotFromCloseByHitsInItsFirstFrameWithItsDamage) {
    const float full = CastleHp();
    Launch({0.0f, 0.0f, 0.3f}, 7);
    Step();
    EXPECT_FLOAT_EQ(CastleHp(), full - 7.0f);
}

TEST_F(ProjectileTest, SkillShotDamageArrivesAsAWholeNumber) {
    GameObject& shot = Launch({0.0f, 0.0f, 20.0f}, 16.5);
    // Rounded up from the half: cutting off the fraction, or rounding to the even neighbour, would
    // give 16.
    EXPECT_EQ(shot.GetComponent<EnemyBullets>()->Harm, 17);
}

TEST_F(ProjectileTest, LosingTheTargetRemovesTheProjectileWithoutDamage) {
    GameObject& tower = GameObject::Create("Tower");
    // The tower is a target of the same kind as the castle, so the shot could hurt it; only its
    // removal stops that.
    tower.AddComponent<My>();
    tower.transform().SetPosition({10.0f, 0.0f, 0.0f});
    Step();
    ObjectRef shot = &Launch({10.0f, 0.0f, 10.0f}, 50, 10.0f, &tower);
    Destroy(&tower);
    Step();  // the tower goes at the end of this frame
    ASSERT_TRUE(shot);
    Step();  // and the projectile at once, without lingering
    EXPECT_FALSE(shot);
    EXPECT_FLOAT_EQ(CastleHp(), castle->GetComponent<My>()->totalHp);

    // Built by hand, because Launch would put the castle in place of the empty target.
    GameObject& orphan =
        Instantiate(TemplateRef::Make("Shot", [](GameObject& root) { root.AddComponent<EnemyBullets>(); }),
                    glm::vec3(0.0f, 0.0f, 5.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    orphan.BroadcastMessage(messages::enemy_projectile::SetTarget, ObjectRef());
    // Marked for removal within the message itself, with no frame in between.
    EXPECT_TRUE(orphan.destroyPending());
}

// The pitch is 45 times the remaining fraction, capped at 42: 9 of 10 gives 40.5, while 12 of 10
// would give 54 and is held at 42. A launch distance of 0 gives 0 instead of a division by zero.
TEST(HomingStepTest, PitchFollowsTheRemainingFractionOfTheLaunchDistance) {
    struct Case {
        float remaining, launch, pitch;
    };
    for (Case c : {Case{10, 10, 42}, Case{9, 10, 40.5f}, Case{5, 10, 22.5f}, Case{0.4f, 10, 1.8f}, Case{12, 10, 42},
                   Case{3, 0, 0}})
        EXPECT_FLOAT_EQ(HomingStep::PitchFor(c.remaining, c.launch), c.pitch) << c.remaining << "/" << c.launch;
}

// Two movers share one projectile: the homing flight on the root, and below it a body with its own
// speed that touches things first. The tests keep their jobs apart, with effects from the body and
// damage from the flight.
class PhysicsProjectileTest : public EnemyScene {
protected:
    TemplateRef flash = TemplateRef::Make(
        "Flash", [](GameObject& root) { root.AddComponent<ParticleSystem>().main().duration = 0.25f; });
    // Its particle system sits on a child, unlike the flash, so the half second it lasts cannot be
    // read from the root.
    TemplateRef impact = TemplateRef::Make("Impact", [](GameObject& root) {
        GameObject& sparks = GameObject::Create("Sparks", &root);
        sparks.AddComponent<ParticleSystem>().main().duration = 0.5f;
    });

    // A homing flight carrying a physics part that probes ahead of it.
    GameObject& Fireball(glm::vec3 from) {
        TemplateRef fireball = TemplateRef::Make("Fireball", [this](GameObject& root) {
            root.AddComponent<EnemyBullets>().speed = 5.0f;
            GameObject& core = GameObject::Create("Core", &root);
            core.AddComponent<Rigidbody>().SetUseGravity(false);
            core.AddComponent<SphereCollider>().SetRadius(0.2f);
            GameObject& trail = GameObject::Create("Trail", &core);
            auto& mover = core.AddComponent<ProjectileMoverEnemy>();
            mover.speed = 10.0f;
            mover.hitOffset = 0.25f;
            mover.flash = flash;
            mover.hit = impact;
            // The trail is a child of the core and would go with it; listing it here has it
            // released first.
            mover.Detached = {&trail};
        });
        // Fired as an enemy fires: turned towards the castle.
        GameObject& shot = Instantiate(fireball, from, glm::quatLookAtLH(glm::normalize(-from), glm::vec3(0, 1, 0)));
        shot.BroadcastMessage(messages::enemy_projectile::SetTarget, ObjectRef(castle));
        shot.BroadcastMessage(messages::enemy_projectile::SetHarm, 9);
        return shot;
    }
};

TEST_F(PhysicsProjectileTest, ShowsItsImpactOnTheCastleOnlyAndLeavesItsTrailBehind) {
    GiveCastleABody(1.5f);
    GameObject& wall = GameObject::Create("Wall");
    wall.AddComponent<BoxCollider>().SetSize({4.0f, 0.2f, 0.2f});
    wall.transform().SetPosition({0.0f, 1.0f, 6.0f});
    ObjectRef shot = &Fireball({0.0f, 0.0f, 12.0f});
    // Separate handles, since the three parts end at different times: the core at contact, the
    // shot after its arrival, while the trail outlives the core.
    ObjectRef core = &shot->transform().GetChild(0).gameObject();
    ObjectRef trail = &core->transform().GetChild(0).gameObject();
    Step();
    ASSERT_EQ(RootsNamed("Flash").size(), 1u);
    // The flash faces the way the projectile was fired.
    EXPECT_NEAR(glm::dot(RootsNamed("Flash")[0]->transform().forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-4f);
    StepSeconds(0.3f);
    EXPECT_TRUE(RootsNamed("Flash").empty());

    const float full = CastleHp();
    ASSERT_TRUE(StepUntil([&] { return !core; }, 5.0f));
    ASSERT_EQ(RootsNamed("Impact").size(), 1u);  // the wall was passed without one
    const glm::vec3 at = RootsNamed("Impact")[0]->transform().position();
    // The castle's radius of 1.5 plus the hit offset of 0.25 puts the impact 1.75 from the centre,
    // and the positive z puts it on the side the shot came from.
    EXPECT_NEAR(glm::length(at), 1.5f + 0.25f, 0.1f);
    EXPECT_GT(at.z, 0.0f);
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(CastleHp(), full);  // the flight deals the damage, on arrival
    // After the core is gone the root flies on towards the castle's centre and deals its 9 there.
    ASSERT_TRUE(StepUntil([&] { return CastleHp() < full; }, 5.0f));
    EXPECT_FLOAT_EQ(CastleHp(), full - 9.0f);
    StepSeconds(0.6f);
    EXPECT_TRUE(RootsNamed("Impact").empty());
}

TEST_F(PhysicsProjectileTest, PhysicsPartStaysAtItsParentAndLivesFiveSecondsAtMost) {
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({30.0f, 2.0f, 30.0f});
    GameObject& part = GameObject::Create("Part", &holder);
    part.AddComponent<Rigidbody>().SetUseGravity(false);
    part.AddComponent<SphereCollider>();
    part.AddComponent<ProjectileMoverEnemy>().speed = 10.0f;
    ObjectRef handle = &part;
    StepSeconds(1.0f);
    // Moving freely at speed 10 it would be 10 units away after this second; the limit allows 0.05
    // s of travel, half a unit.
    EXPECT_LT(glm::distance(part.transform().position(), holder.transform().position()), 10.0f * 0.05f);
    // 5.1 s in all with nothing around to hit, so the part can only have gone by its own time
    // limit.
    StepSeconds(4.1f);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace enemy_test
