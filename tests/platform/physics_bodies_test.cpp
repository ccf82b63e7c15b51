// Rigid bodies (swept contacts, constraints, layer rules), the fixed step, and ray casts with layer
// masks, checked against a brute-force cast over every collider.
#include <gtest/gtest.h>

#include <random>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"
#include "platform/physics/SphereCollider.h"

namespace {

// The length of one fixed step. Tests that pass it as the frame time advance the physics by about
// one step per frame, so distances follow from it: 50 units a second is 1 unit a step.
constexpr float kStep = 0.02f;

// Stores a copy of each collision, so a test can look at the contacts after the frames have run.
struct ContactLog : Component {
    std::vector<Collision> hits;
    void OnCollisionEnter(Collision& collision) override { hits.push_back(collision); }
};

// Makes a box with a collider and no Rigidbody, so it stays where it is put. The position is its
// centre and the size its full extent: 0.2 wide at x = 5 spans 4.9 to 5.1.
GameObject& Wall(glm::vec3 position, glm::vec3 size, const char* tag) {
    GameObject& wall = GameObject::Create("wall");
    wall.SetTag(tag);
    wall.transform().SetPosition(position);
    wall.AddComponent<BoxCollider>().SetSize(size);
    return wall;
}

GameObject& Ball(glm::vec3 position, glm::vec3 velocity) {
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition(position);
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(velocity);
    return ball;
}

TEST(PhysicsBodies, BodyHittingATaggedObjectReportsContactPointAndNormalOnce) {
    Engine engine;
    // A thin wall and a fast body: 4 units a step against 0.2 of wall, so only the sweep finds it.
    GameObject& wall = Wall({5, 0, 0}, {0.2f, 4, 4}, "My");
    auto& wallLog = wall.AddComponent<ContactLog>();
    GameObject& ball = Ball({0, 0.5f, 0}, {200, 0, 0});
    auto& ballLog = ball.AddComponent<ContactLog>();
    for (int i = 0; i < 10; ++i) engine.RunFrame(kStep);

    ASSERT_EQ(ballLog.hits.size(), 1u) << "pressing on does not report again";
    const Collision& hit = ballLog.hits[0];
    ASSERT_TRUE(hit.gameObject);
    EXPECT_EQ(hit.gameObject->tag(), "My");
    ASSERT_EQ(hit.contactCount(), 1);
    // The near face of the wall is at 5 - 0.1 = 4.9, and the ball touches it at its own height of
    // 0.5.
    EXPECT_NEAR(hit.GetContact(0).point.x, 4.9f, 1e-3f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 1e-3f);
    // The normal points towards the object that receives the report: -X for the ball, and +X for
    // the wall in the check further down.
    EXPECT_NEAR(glm::length(hit.GetContact(0).normal - glm::vec3(-1, 0, 0)), 0.0f, 1e-3f);
    EXPECT_LT(ball.transform().position().x, 4.4f + 1e-3f) << "stopped at the wall";
    // The lower bound catches a ball that stops too early. A whole step is 4 units, so giving up
    // the step that hits would leave it far short of 4.4.
    EXPECT_GT(ball.transform().position().x, 4.3f);

    ASSERT_EQ(wallLog.hits.size(), 1u);
    EXPECT_EQ(wallLog.hits[0].gameObject.get(), &ball);
    EXPECT_NEAR(glm::length(wallLog.hits[0].GetContact(0).normal - glm::vec3(1, 0, 0)), 0.0f, 1e-3f);
}

// A body on a layer that collides with one layer alone flies through everything else,
// crowds included; a wall that takes that layer while standing still stops the next one.
TEST(PhysicsBodies, LayerRuleDecidesWhatABodyMeets) {
    Engine engine;
    // The loop below sets a rule for every layer paired with kShot, kShot itself included, so the
    // second ball does not meet the first one still lying in the scene.
    constexpr int kShot = 10, kTarget = 9;
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(kShot, layer, layer != kTarget);
    GameObject& near = Wall({3, 0, 0}, {0.2f, 4, 4}, "Untagged");
    for (int i = 0; i < 20; ++i) {
        GameObject& bystander = GameObject::Create("bystander");
        // The crowd stands from x = 5 to 10.7 at the ball's own height, so every one of them is in
        // its path.
        bystander.transform().SetPosition({5.0f + 0.3f * static_cast<float>(i), 0.5f, 0.0f});
        bystander.AddComponent<CapsuleCollider>().SetRadius(0.3f);
    }
    GameObject& far = Wall({15, 0, 0}, {0.2f, 4, 4}, "My");
    far.SetLayer(kTarget);
    // Fires a new ball and runs 20 steps of 1 unit, enough to reach the far wall. It returns
    // pointers, as the ball and its log live on in the engine.
    auto fire = [&] {
        GameObject& ball = Ball({0, 0.5f, 0}, {50, 0, 0});
        ball.SetLayer(kShot);
        auto& log = ball.AddComponent<ContactLog>();
        for (int i = 0; i < 20; ++i) engine.RunFrame(kStep);
        return std::make_pair(&ball, &log);
    };

    auto [first, firstLog] = fire();
    ASSERT_EQ(firstLog->hits.size(), 1u);
    EXPECT_EQ(firstLog->hits[0].gameObject.get(), &far);
    // Far wall at 15, less half its thickness of 0.1, less the radius of 0.5.
    EXPECT_NEAR(first->transform().position().x, 14.4f, 1e-2f);

    // Only the layer changes; the wall has already stood through 20 steps as something to pass. A
    // layer remembered from then would let the ball through to 14.4 instead of stopping it at 2.4.
    near.SetLayer(kTarget);
    auto [second, secondLog] = fire();
    ASSERT_EQ(secondLog->hits.size(), 1u);
    EXPECT_EQ(secondLog->hits[0].gameObject.get(), &near);
    EXPECT_NEAR(second->transform().position().x, 2.4f, 1e-2f);
}

// Colliders that stand still keep their shape from step to step; one carried by its
// parent, or whose settings change, is read again.
TEST(PhysicsBodies, CollidersMovedByAParentOrResizedAreMetWhereTheyAreNow) {
    Engine engine;
    GameObject& holder = GameObject::Create("holder");
    GameObject& wall = GameObject::Create("wall", &holder);
    wall.transform().SetLocalPosition({3, 0, 0});
    auto& box = wall.AddComponent<BoxCollider>();
    box.SetSize({0.2f, 4, 4});
    // One step with the wall at x = 3 lets the physics read its shape there, so the move that
    // follows has an old shape to outdate.
    engine.RunFrame(kStep);
    // Only the parent is moved, and the wall's own local position stays 3. Its world position
    // becomes 9, so the ball should stop at 9 - 0.1 - 0.5 = 8.4.
    holder.transform().SetPosition({6, 0, 0});
    GameObject& ball = Ball({0, 0.5f, 0}, {50, 0, 0});
    for (int i = 0; i < 10; ++i) engine.RunFrame(kStep);
    EXPECT_NEAR(ball.transform().position().x, 8.4f, 1e-2f) << "stopped where the parent took the wall";

    // The centre is an offset from the object: the box now sits at 9 - 4 = 5 though the wall's
    // transform did not move, and the ball stops at 4.4.
    box.SetCenter({-4, 0, 0});
    ball.transform().SetPosition({0, 0.5f, 0});
    // The velocity is given again because the first hit stopped the ball.
    ball.GetComponent<Rigidbody>()->SetVelocity({50, 0, 0});
    for (int i = 0; i < 10; ++i) engine.RunFrame(kStep);
    EXPECT_NEAR(ball.transform().position().x, 4.4f, 1e-2f) << "and where its new centre puts it";
}

TEST(PhysicsBodies, ConstraintsGravityAndKinematicBodies) {
    Engine engine;
    GameObject& frozenY = Ball({0, 0, 0}, {1, 1, 0});
    frozenY.GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionY);
    GameObject& frozen = Ball({10, 0, 0}, {1, 1, 1});
    frozen.GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeAll);
    GameObject& falling = Ball({20, 10, 0}, {0, 0, 0});
    falling.GetComponent<Rigidbody>()->SetUseGravity(true);
    GameObject& kinematic = Ball({30, 0, 0}, {5, 0, 0});
    kinematic.GetComponent<Rigidbody>()->SetIsKinematic(true);
    for (int i = 0; i < 50; ++i) engine.RunFrame(kStep);  // one second

    EXPECT_NEAR(frozenY.transform().position().x, 1.0f, 1e-4f);
    // Exact equality, since a frozen axis must not move at all, not even by a rounding error.
    EXPECT_EQ(frozenY.transform().position().y, 0.0f);
    EXPECT_EQ(frozen.transform().position(), glm::vec3(10, 0, 0));
    // The exact fall in one second is 4.905. Fifty steps that add gravity before moving fall about
    // 5.003, and the tolerance of 0.15 leaves room for that difference.
    EXPECT_NEAR(falling.transform().position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    // It was given a velocity of 5 before being made kinematic, so moving by it would have put x
    // at 35.
    EXPECT_EQ(kinematic.transform().position(), glm::vec3(30, 0, 0)) << "moved by its transform only";
}

TEST(PhysicsBodies, FixedStepsFollowScaledTimeWithTheStepAsFrameTime) {
    Engine engine;
    struct StepCounter : Component {
        int steps = 0;
        float seenDt = 0.0f;
        // Notes the frame time as seen from inside a step, which has to be the step's length
        // however long the frame is.
        void FixedUpdate() override {
            ++steps;
            seenDt = Time::deltaTime();
        }
    };
    GameObject& object = GameObject::Create("counter");
    object.AddComponent<SphereCollider>();
    auto& counter = object.AddComponent<StepCounter>();
    engine.RunFrame(kStep);  // starts the counter; its first step comes with the next frame
    counter.steps = 0;

    engine.RunFrame(0.1f);
    EXPECT_EQ(counter.steps, 5) << "a long frame runs several steps";
    EXPECT_FLOAT_EQ(counter.seenDt, kStep);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f) << "and the frame time comes back";
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60.0f);
    // Three frames add up to 0.05 seconds: two steps run, which makes 5 + 2 = 7, and the remaining
    // half step waits for later frames.
    EXPECT_EQ(counter.steps, 7) << "three 60 Hz frames make 2.5 steps";
    Time::SetTimeScale(0.0f);
    // At a scale of 0 even half a second adds no time, and the half step left over from before
    // does not run either.
    engine.RunFrame(0.5f);
    EXPECT_EQ(counter.steps, 7);
    Time::SetTimeScale(2.0f);
    engine.RunFrame(0.05f);
    // 0.05 seconds at double speed is 0.1, which is five more steps: 7 + 5 = 12.
    EXPECT_EQ(counter.steps, 12);
}

TEST(PhysicsRaycast, LayerMaskPicksTheGroundUnderOtherColliders) {
    Engine engine;
    engine.log().SetEcho(false);
    LayerMask::SetLayerName(8, "Character");
    // Centred at -0.5 and 1 high, so the top face lies at y = 0 and a ray from y = 20 meets it
    // after exactly 20.
    GameObject& ground = Wall({0, -0.5f, 0}, {500, 1, 500}, "Untagged");
    ground.SetLayer(LayerMask::NameToLayer("Character"));
    GameObject& enemy = GameObject::Create("enemy");
    enemy.transform().SetPosition({3, 1, 3});
    enemy.AddComponent<CapsuleCollider>();
    GameObject& range = GameObject::Create("range");
    range.transform().SetPosition({3, 0, 3});
    // The trigger surrounds the enemy and reaches up to y = 6, so it is the first thing the ray
    // meets whenever triggers count.
    range.AddComponent<SphereCollider>().SetRadius(6.0f);
    range.GetComponent<SphereCollider>()->SetIsTrigger(true);
    engine.RunFrame(kStep);

    Ray down({3, 20, 3}, {0, -1, 0});
    auto onGround = Physics::Raycast(down, Physics::kInfinity, LayerMask::GetMask({"Character"}));
    ASSERT_TRUE(onGround);
    EXPECT_EQ(onGround->gameObject.get(), &ground);
    EXPECT_NEAR(onGround->point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(onGround->distance, 20.0f, 1e-4f);
    EXPECT_EQ(onGround->normal, glm::vec3(0, 1, 0));

    auto any = Physics::Raycast(down);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->gameObject.get(), &enemy) << "triggers are skipped by default";
    auto withTriggers = Physics::Raycast(down, Physics::kInfinity, Physics::kAllLayers, QueryTriggerInteraction::Collide);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->gameObject.get(), &range);

    EXPECT_TRUE(Physics::Raycast(down, std::numeric_limits<float>::max(), "Character"));
    EXPECT_FALSE(Physics::Raycast(down, 19.0f, "Character")) << "beyond the length";
    // Both calls below name a layer that does not exist. Each must find nothing and log one error:
    // the first inside Raycast, the second already in GetMask, whose mask then matches no
    // collider.
    size_t errors = engine.log().errors().size();
    EXPECT_FALSE(Physics::Raycast(down, Physics::kInfinity, "Grond"));
    EXPECT_FALSE(Physics::Raycast(down, Physics::kInfinity, LayerMask::GetMask({"Grond"})));
    EXPECT_EQ(engine.log().errors().size(), errors + 2);
}

// The grid walk must find what testing every collider finds.
TEST(PhysicsRaycast, GridWalkAgreesWithTestingEveryCollider) {
    Engine engine;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-60.0f, 60.0f), size(0.2f, 6.0f), unit(-1.0f, 1.0f);
    std::vector<Collider*> colliders;
    for (int i = 0; i < 400; ++i) {
        GameObject& o = GameObject::Create("c" + std::to_string(i));
        // Heights are squeezed to a tenth, so the colliders fill a flat slab from -6 to 6 while
        // the rays start anywhere between -30 and 30, often outside it.
        o.transform().SetPosition({coord(rng), coord(rng) * 0.1f, coord(rng)});
        o.transform().SetEulerAngles({unit(rng) * 90.0f, unit(rng) * 180.0f, 0.0f});
        switch (i % 3) {
            case 0: o.AddComponent<SphereCollider>().SetRadius(size(rng)); break;
            case 1: o.AddComponent<CapsuleCollider>().SetHeight(size(rng) * 2.0f); break;
            default: o.AddComponent<BoxCollider>().SetSize({size(rng), size(rng), size(rng)}); break;
        }
        colliders.push_back(o.GetComponent<Collider>());
    }
    engine.RunFrame(kStep);
    for (int i = 0; i < 300; ++i) {
        Ray ray({coord(rng), 30.0f * unit(rng), coord(rng)}, {unit(rng), unit(rng), unit(rng)});
        // Alternates unlimited rays with rays of length 50, so the cut-off at the end of a ray is
        // checked along with the search.
        float length = i % 2 ? Physics::kInfinity : 50.0f;
        std::optional<float> nearest;
        for (Collider* c : colliders) {
            // Works out each shape afresh and tests it directly, so neither the grid nor a kept
            // shape can influence the expected distance.
            auto hit = RaycastShape(c->ComputeWorldShape(), ray, length);
            if (hit && (!nearest || hit->distance < *nearest)) nearest = hit->distance;
        }
        auto hit = Physics::Raycast(ray, length);
        // An ASSERT, because the check below reads *nearest, which is only allowed when both sides
        // agree that something was hit.
        ASSERT_EQ(hit.has_value(), nearest.has_value()) << "ray " << i;
        if (hit) {
            // Compares the distance and not the collider, so two colliders met at the same
            // distance may be reported in either order.
            EXPECT_NEAR(hit->distance, *nearest, 1e-4f) << "ray " << i;
        }
    }
}

}  // namespace
