// What the renderer collects from the scene, without a window.
#include <gtest/gtest.h>

#include "BattleCrowd.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/gl/SceneCollector.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "scenes/GameContent.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The shader and colour choose the pass the object is drawn in: the tests get a lit one from the
// defaults, an unlit one from "Unlit" and a blended one from an alpha below 1. The reference
// returned lets the caller place the part or hang others under it.
GameObject& Shape(PrimitiveType shape, glm::vec4 color, GameObject* parent = nullptr, const char* shader = "Standard") {
    GameObject& object = GameObject::Create("Part", parent);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetShape(shape);
    renderer.SetSharedMaterial(Material::Make(shader, color));
    return object;
}

// The engine is a member, so it is there before the constructor body creates the first object. The
// collector is also kept for the whole test, because shadows depend on what it saw in earlier
// collections.
class SceneCollectorTest : public ::testing::Test {
protected:
    SceneCollectorTest() {
        GameObject& camera = GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();
        camera.transform().SetPosition({0, 20, -20});
        // The ground is the one instance that every count in these tests includes beside the
        // things they add.
        Shape(PrimitiveType::Plane, {0.3f, 0.6f, 0.3f, 1}).transform().SetLocalScale({9, 1, 9});
        spawner = &GameObject::Create("Spawner");
    }
    // An enemy of body and head, each enemy in its own colours (its own materials).
    GameObject& AddEnemy(int n) {
        GameObject& enemy = GameObject::Create("Enemy", spawner);
        // Seven shades of red in turn: n = 8 gives 1/7, the same as n = 1, while neighbours always
        // differ.
        glm::vec4 color(static_cast<float>(n % 7) / 7.0f, 0.5f, 0.5f, 1.0f);
        Shape(PrimitiveType::Capsule, color, &enemy);
        Shape(PrimitiveType::Sphere, color, &enemy).transform().SetLocalPosition({0, 1.2f, 0});
        return enemy;
    }
    SceneFrame Collect() {
        SceneFrame frame;
        collector.Collect(RenderRegistry::Current(), 720, frame);
        return frame;
    }

    Engine engine;
    GameObject* spawner = nullptr;
    SceneCollector collector;
};

TEST_F(SceneCollectorTest, BatchesDoNotGrowWithTheNumberOfEnemies) {
    for (int n = 0; n < 100; ++n) AddEnemy(n);
    SceneFrame hundred = Collect();
    // Counting goes on from 100, so the scene now holds 1000 enemies, not 1100.
    for (int n = 100; n < 1000; ++n) AddEnemy(n);
    Shape(PrimitiveType::Sphere, {1, 1, 0, 1}, nullptr, "Unlit");       // a glowing shell
    Shape(PrimitiveType::Box, {1, 1, 1, 0.5f});                          // something see-through
    SceneFrame thousand = Collect();
    EXPECT_EQ(hundred.batchCount(), 3);   // ground, bodies, heads: all far enough to be coarse
    EXPECT_EQ(thousand.batchCount(), 5);  // and one each for the unlit and blended passes
    // Two parts for each enemy, plus the ground, the shell and the see-through box: 2003.
    EXPECT_EQ(thousand.instanceCount(), 2 * 1000 + 3);
    const auto& lit = thousand.batches[static_cast<int>(MeshPass::Lit)];
    const auto& heads = lit[MeshSlot(static_cast<int>(PrimitiveType::Sphere), Detail::Coarse)];
    // Heads may be split between the two levels of detail, so both slots are added up. The shell
    // is a sphere too, but it is unlit and so not in this pass; the sum is exactly the enemies.
    EXPECT_EQ(heads.size() + lit[MeshSlot(static_cast<int>(PrimitiveType::Sphere), Detail::Fine)].size(), 1000u);
    // An assertion that stops the test, since the lines below index the second and third heads.
    ASSERT_GT(heads.size(), 2u);
    EXPECT_NE(heads[1].color, heads[2].color);  // colours travel with the instances
    // Column 3 of the model matrix is the translation: the head's local height of 1.2 on an enemy
    // left at height 0.
    EXPECT_FLOAT_EQ(heads[1].model[3].y, 1.2f);
}

TEST_F(SceneCollectorTest, HiddenRenderersAndAMissingCameraDrawNothing) {
    // Switching off the enemy must also hide the body and head under it, while the box below is
    // hidden through its renderer alone.
    AddEnemy(0).SetActive(false);
    Shape(PrimitiveType::Box, {1, 0, 0, 1}).GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(Collect().instanceCount(), 1);  // the ground
    GameObject::Find("Main Camera")->SetActive(false);
    SceneFrame frame = Collect();
    EXPECT_FALSE(frame.hasCamera);
    EXPECT_EQ(frame.instanceCount(), 0);
}

TEST_F(SceneCollectorTest, OneBlobShadowUnderEachThingThatWalksNotUnderScenery) {
    std::vector<GameObject*> enemies;
    for (int n = 0; n < 3; ++n) enemies.push_back(&AddEnemy(n));
    GameObject& turret = Shape(PrimitiveType::Cylinder, {0.5f, 0.5f, 0.5f, 1});
    GameObject& barrel = Shape(PrimitiveType::Box, {0.2f, 0.2f, 0.2f, 1}, &turret);
    // The barrel sits off the turret's axis, so turning the turret carries it round a circle. Its
    // world position changes although the turret goes nowhere, and that must not earn it a shadow.
    barrel.transform().SetLocalPosition({0, 0.5f, 0.6f});
    barrel.transform().SetLocalScale({0.3f, 0.3f, 1.2f});
    // Nothing has moved yet, so even the enemies have no shadow.
    EXPECT_TRUE(Collect().shadows.empty());
    // Over 30 steps each enemy walks 6 units and the turret makes one full turn of 360 degrees.
    for (int step = 1; step <= 30; ++step) {
        for (GameObject* e : enemies) e->transform().Translate({0, 0, 0.2f}, Space::World);
        turret.transform().Rotate({0, 12.0f, 0});  // turning on the spot
        engine.RunFrame(kFrame);
        // The frame is dropped; the call is there so that the collector sees each position on the
        // way.
        Collect();
    }
    SceneFrame frame = Collect();
    ASSERT_EQ(frame.shadows.size(), enemies.size());
    for (const MeshInstance& blob : frame.shadows) {
        EXPECT_NEAR(blob.model[3].y, frame.groundHeight, 0.05f);
        EXPECT_GT(blob.color.w, 0.0f);
    }
    // The enemy stops to attack: its shadow stays.
    EXPECT_EQ(Collect().shadows.size(), enemies.size());
}

TEST_F(SceneCollectorTest, ParticlesFollowTheEffectsClockTheSameWayEveryRun) {
    GameObject& effect = GameObject::Create("Blast");
    auto& particles = effect.AddComponent<ParticleSystem>();
    // Without the loop the effect ends: the last particle can be born at 0.5 s and is gone by 1.0
    // s. The 12 + 60 frames run below reach 1.2 s.
    particles.main().loop = false;
    particles.main().duration = 0.5f;
    particles.main().startLifetime = 0.5f;
    particles.emission().burstCount = 12;
    particles.emission().rateOverTime = 20.0f;
    for (int i = 0; i < 12; ++i) engine.RunFrame(kFrame);  // 0.2 s in: the burst and four more
    // No frame runs between these two collections, so the effect's clock stands still and both
    // must place each particle alike.
    SceneFrame first = Collect(), second = Collect();
    ASSERT_EQ(first.particles.size(), 12u + 4u);
    for (size_t i = 0; i < first.particles.size(); ++i)
        EXPECT_EQ(first.particles[i].model[3], second.particles[i].model[3]);
    for (int i = 0; i < 60; ++i) engine.RunFrame(kFrame);  // past duration + lifetime
    EXPECT_TRUE(Collect().particles.empty());
}

// The game's own battle: a thousand enemies of all kinds need no more batches than a hundred.
TEST(SceneCollectorBattleTest, AThousandEnemiesNeedNoMoreBatchesThanAHundred) {
    int batches[2] = {0, 0}, instances[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        // Each run has an engine and a collector of its own, so nothing of the hundred is left
        // when the thousand are counted.
        Engine engine(EngineSettings{.dataDir = GATEHOLD_DATA_DIR});
        RegisterGameContent(engine);
        RegisterBattleCrowdScene(engine, run == 0 ? 100 : 1000);
        engine.LoadSceneNow("Crowd");
        engine.RunFrame(kFrame);
        SceneCollector collector;
        SceneFrame frame;
        collector.Collect(RenderRegistry::Current(), 720, frame);
        batches[run] = frame.batchCount();
        instances[run] = frame.instanceCount();
    }
    // The 900 extra enemies must bring more than 1800 instances, which shows that they really were
    // collected before the batches are compared.
    EXPECT_GT(instances[1], instances[0] + 900 * 2);
    EXPECT_EQ(batches[1], batches[0]);
    EXPECT_LE(batches[1], 3 * kMeshSlots);
}

}  // namespace
