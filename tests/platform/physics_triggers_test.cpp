// Trigger reports: entry and exit order, silence on deactivation and destruction,
// re-entry on reactivation, radius changes at run time, layer collision masks.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame

// Writes "<own name> enter|exit <other name>" for every report it hears.
struct TriggerJournal : Component {
    std::vector<std::string>* journal = nullptr;
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void Note(const char* what, Collider& other) {
        journal->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

// Keeps the objects that entered, as a turret keeps its range list.
struct RangeList : Component {
    std::vector<ObjectRef> inside;
    int entries = 0, exits = 0;
    void OnTriggerEnter(Collider& other) override {
        inside.emplace_back(&other.gameObject());
        ++entries;
    }
    void OnTriggerExit(Collider& other) override {
        std::erase(inside, ObjectRef(&other.gameObject()));
        ++exits;
    }
};

template <typename Shape>
Shape& AddShape(GameObject& object, float radius, bool trigger) {
    auto& shape = object.AddComponent<Shape>();
    shape.SetRadius(radius);
    shape.SetIsTrigger(trigger);
    return shape;
}

// A trigger sphere of `radius` at the origin that lists who is inside.
RangeList& MakeRange(float radius) {
    GameObject& range = GameObject::Create("range");
    AddShape<SphereCollider>(range, radius, true);
    return range.AddComponent<RangeList>();
}

bool LoggedWarningContaining(Engine& engine, std::string_view text) {
    for (const LogLine& line : engine.log().lines())
        if (line.level == LogLevel::Warning && line.text.find(text) != std::string::npos) return true;
    return false;
}

TEST(PhysicsTriggers, ColliderCrossingATriggerEntersOnceThenExitsOnce) {
    Engine engine;
    engine.log().SetEcho(false);
    std::vector<std::string> journal;
    GameObject& range = GameObject::Create("range");
    AddShape<CapsuleCollider>(range, 2.0f, true).SetHeight(6.0f);
    range.AddComponent<TriggerJournal>().journal = &journal;
    GameObject& walker = GameObject::Create("walker");
    walker.transform().SetPosition({-6.0f, 0.0f, 0.0f});
    AddShape<SphereCollider>(walker, 0.5f, false);
    walker.AddComponent<TriggerJournal>().journal = &journal;

    std::vector<float> enteredAt, leftAt;
    for (int frame = 0; frame < 30; ++frame) {
        size_t before = journal.size();
        float x = walker.transform().position().x;
        engine.RunFrame(kStep);
        for (size_t i = before; i < journal.size(); ++i)
            (journal[i].find("enter") != std::string::npos ? enteredAt : leftAt).push_back(x);
        walker.transform().Translate({0.5f, 0.0f, 0.0f});
    }
    // Each side hears each report once, the trigger's side first.
    EXPECT_EQ(journal, (std::vector<std::string>{"range enter walker", "walker enter range", "range exit walker",
                                                 "walker exit range"}));
    // Touching starts at |x| = 2.5 (radii 2 + 0.5) and ends beyond it.
    ASSERT_EQ(enteredAt.size(), 2u);
    ASSERT_EQ(leftAt.size(), 2u);
    EXPECT_FLOAT_EQ(enteredAt[0], -2.5f);
    EXPECT_FLOAT_EQ(leftAt[0], 3.0f);
}

TEST(PhysicsTriggers, DeactivationAndDestructionReportNoExitAndReactivationEntersAgain) {
    Engine engine;
    RangeList& list = MakeRange(3.0f);
    GameObject& enemy = GameObject::Create("enemy");
    AddShape<SphereCollider>(enemy, 0.5f, false);
    engine.RunFrame(kStep);
    ASSERT_EQ(list.entries, 1);

    enemy.SetActive(false);
    engine.RunFrame(kStep);
    engine.RunFrame(kStep);
    EXPECT_EQ(list.exits, 0);
    enemy.SetActive(true);
    engine.RunFrame(kStep);
    EXPECT_EQ(list.entries, 2) << "reactivated inside: a new entry";

    Destroy(&enemy);
    engine.RunFrame(kStep);  // destroyed at the end of this frame
    engine.RunFrame(kStep);
    EXPECT_EQ(list.exits, 0);
    ASSERT_EQ(list.inside.size(), 2u);
    EXPECT_FALSE(list.inside[0]);
    EXPECT_FALSE(list.inside[1]);
}

TEST(PhysicsTriggers, DeactivationInsideAReportSilencesThatObjectsPendingReports) {
    Engine engine;
    // Two ranges overlap the enemy; whichever hears it first deactivates it, so the other
    // must not hear of an object that has left the world (reports come in no promised
    // order between pairs).
    struct DeactivateOnEntry : Component {
        int* heard = nullptr;
        void OnTriggerEnter(Collider& other) override {
            ++*heard;
            other.gameObject().SetActive(false);
        }
    };
    int heard = 0;
    for (float x : {-2.2f, 2.2f}) {
        GameObject& range = GameObject::Create("range");
        range.transform().SetPosition({x, 0.0f, 0.0f});
        AddShape<SphereCollider>(range, 2.0f, true);
        range.AddComponent<DeactivateOnEntry>().heard = &heard;
    }
    GameObject& enemy = GameObject::Create("enemy");
    AddShape<SphereCollider>(enemy, 0.5f, false);
    engine.RunFrame(kStep);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(enemy.activeSelf());
}

TEST(PhysicsTriggers, RadiusSetAtRunTimeTakesEffectAtTheNextStepAndBadRadiiAreRefused) {
    Engine engine;
    engine.log().SetEcho(false);
    GameObject& range = GameObject::Create("range");
    auto& sphere = AddShape<SphereCollider>(range, 1.0f, true);
    auto& list = range.AddComponent<RangeList>();
    GameObject& enemy = GameObject::Create("enemy");
    enemy.transform().SetPosition({4.0f, 0.0f, 0.0f});
    AddShape<SphereCollider>(enemy, 0.5f, false);
    engine.RunFrame(kStep);
    EXPECT_EQ(list.entries, 0);

    sphere.SetRadius(4.0f);
    EXPECT_EQ(list.entries, 0) << "no report outside a step";
    engine.RunFrame(kStep);
    EXPECT_EQ(list.entries, 1);

    for (float bad : {0.0f, -2.0f}) {
        sphere.SetRadius(bad);
        EXPECT_FLOAT_EQ(sphere.radius(), 4.0f);
    }
    EXPECT_TRUE(LoggedWarningContaining(engine, "radius must be above 0"));
    engine.RunFrame(kStep);
    EXPECT_EQ(list.exits, 0);

    sphere.SetRadius(2.0f);
    engine.RunFrame(kStep);
    EXPECT_EQ(list.exits, 1);
}

TEST(PhysicsTriggers, LayersThatIgnoreEachOtherDoNotReport) {
    Engine engine;
    LayerMask::SetLayerName(9, "Pickups");
    Physics::IgnoreLayerCollision(0, 9);
    RangeList& list = MakeRange(3.0f);
    GameObject& pickup = GameObject::Create("pickup");
    pickup.SetLayer(LayerMask::NameToLayer("Pickups"));
    AddShape<SphereCollider>(pickup, 0.5f, false);
    engine.RunFrame(kStep);
    EXPECT_EQ(list.entries, 0);

    Physics::IgnoreLayerCollision(0, 9, false);
    engine.RunFrame(kStep);
    EXPECT_EQ(list.entries, 1);
    engine.RunFrame(kStep);
    Physics::IgnoreLayerCollision(0, 9);  // neither side moves: the table alone ends the pair
    engine.RunFrame(kStep);
    EXPECT_EQ(list.exits, 1);
}

// Ranges far apart, one very far out (the grid then leaves its table for hashing), and
// small colliders stacked above each other, which the columns file only by ground position.
TEST(PhysicsTriggers, PairsAreFoundAnywhereOnTheFieldAndHeightStillCounts) {
    Engine engine;
    struct Spot {
        glm::vec3 at;
        float walkerHeight;
        int entries;
    };
    const std::vector<Spot> spots = {{{0, 0, 0}, 0.0f, 1},      {{-300, 0, 200}, 0.0f, 1},
                                     {{1e6f, 0, -1e6f}, 0.0f, 1}, {{40, 0, 40}, 3.0f, 0}};
    std::vector<RangeList*> lists;
    std::vector<GameObject*> walkers;
    for (const Spot& spot : spots) {
        GameObject& range = GameObject::Create("range");
        range.transform().SetPosition(spot.at);
        AddShape<SphereCollider>(range, 1.0f, true);
        lists.push_back(&range.AddComponent<RangeList>());
        GameObject& walker = GameObject::Create("walker");
        walker.transform().SetPosition(spot.at + glm::vec3(0.5f, spot.walkerHeight, 0.0f));
        AddShape<SphereCollider>(walker, 0.5f, false);
        walkers.push_back(&walker);
    }
    engine.RunFrame(kStep);
    for (size_t i = 0; i < spots.size(); ++i) EXPECT_EQ(lists[i]->entries, spots[i].entries) << "spot " << i;
    for (GameObject* walker : walkers) walker->transform().Translate({5.0f, 0.0f, 0.0f});
    engine.RunFrame(kStep);
    for (size_t i = 0; i < spots.size(); ++i) EXPECT_EQ(lists[i]->exits, spots[i].entries) << "spot " << i;
}

// A pair that stands still for many steps is kept without being tested again; a move
// of either side, by its own transform or a parent's, is seen at the next step. The
// moves go to a corner of the range, where the bounds still overlap and only the exact
// test tells.
TEST(PhysicsTriggers, StandingPairsLastUntilEitherSideMovesByItselfOrByAParent) {
    Engine engine;
    RangeList& list = MakeRange(3.0f);
    GameObject& range = list.gameObject();
    GameObject& squad = GameObject::Create("squad");
    GameObject& enemy = GameObject::Create("enemy", &squad);
    enemy.transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    AddShape<SphereCollider>(enemy, 0.5f, false);
    for (int i = 0; i < 5; ++i) engine.RunFrame(kStep);
    EXPECT_EQ(list.entries, 1);
    EXPECT_EQ(list.exits, 0);

    squad.transform().SetPosition({0.6f, 0.0f, 2.6f});
    engine.RunFrame(kStep);
    EXPECT_EQ(list.exits, 1);
    squad.transform().SetPosition({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 3; ++i) engine.RunFrame(kStep);
    EXPECT_EQ(list.entries, 2);
    range.transform().SetPosition({-0.6f, 0.0f, -2.6f});
    engine.RunFrame(kStep);
    EXPECT_EQ(list.exits, 2);
}

// A pair standing far longer than the step stamps count (16 bits) still ends at the step
// a side moves away, whichever step number that is.
TEST(PhysicsTriggers, APairStandingForTensOfThousandsOfStepsStillEnds) {
    Engine engine;
    RangeList& list = MakeRange(3.0f);
    GameObject& enemy = GameObject::Create("enemy");
    AddShape<SphereCollider>(enemy, 0.5f, false);
    const PhysicsWorld& world = PhysicsWorld::Current();
    while (world.stepCount() < 65536) engine.RunFrame(kStep);
    enemy.transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine.RunFrame(kStep);
    EXPECT_EQ(list.entries, 1);
    EXPECT_EQ(list.exits, 1);
}

// A body put out of a range by game code is out, also when it then cannot move in its
// step (pressed against a wall): its pairs are looked at again.
TEST(PhysicsTriggers, ABodyPutOutOfARangeWhilePressedAgainstAWallLeavesIt) {
    Engine engine;
    RangeList& list = MakeRange(3.0f);
    GameObject& wall = GameObject::Create("wall");
    wall.transform().SetPosition({21.0f, 0.0f, 0.0f});
    wall.AddComponent<BoxCollider>().SetSize({1.0f, 4.0f, 4.0f});
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition({1.0f, 0.0f, 0.0f});
    AddShape<SphereCollider>(ball, 0.5f, false);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    engine.RunFrame(kStep);
    ASSERT_EQ(list.entries, 1);

    ball.transform().SetPosition({20.0f, 0.0f, 0.0f});  // touching the wall
    body.SetVelocity({5.0f, 0.0f, 0.0f});
    engine.RunFrame(kStep);
    EXPECT_EQ(ball.transform().position().x, 20.0f) << "the wall holds it";
    EXPECT_EQ(list.exits, 1);
}

// Nothing hears a pair while neither object listens; a listener added during the overlap
// hears the entry at the next step, and later the matching exit.
TEST(PhysicsTriggers, ListenerAddedDuringAnOverlapHearsItsEntryThenItsExit) {
    Engine engine;
    GameObject& range = GameObject::Create("range");
    AddShape<SphereCollider>(range, 3.0f, true);
    GameObject& enemy = GameObject::Create("enemy");
    AddShape<SphereCollider>(enemy, 0.5f, false);
    engine.RunFrame(kStep);
    engine.RunFrame(kStep);
    auto& list = range.AddComponent<RangeList>();
    engine.RunFrame(kStep);
    EXPECT_EQ(list.entries, 1);
    enemy.transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine.RunFrame(kStep);
    EXPECT_EQ(list.exits, 1);
    EXPECT_TRUE(list.inside.empty());
}

}  // namespace
