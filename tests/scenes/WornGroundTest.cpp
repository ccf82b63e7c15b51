// The worn ground lies where the enemies really walk: every enemy of a level, from each
// of the four spawn lines, stays on it all the way to the castle.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "battle/EnemyManager.h"
#include "battle_screen.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/battle/Battlefield.h"

namespace {

class WornGroundTest : public battle_screen::BattleScreen {
protected:
    // Whether a piece of the worn ground (a flat box or disc) covers the point on the ground.
    static bool OnWornGround(glm::vec3 point) {
        GameObject* worn = GameObject::Find(kWornGroundName);
        if (!worn) return false;
        for (MeshRenderer* piece : worn->GetComponentsInChildren<MeshRenderer>()) {
            const glm::vec3 local = piece->transform().InverseTransformPoint({point.x, piece->transform().position().y, point.z});
            const bool disc = piece->shape() == PrimitiveType::Cylinder;
            if (disc ? std::hypot(local.x, local.z) <= 0.5f : std::abs(local.x) <= 0.5f && std::abs(local.z) <= 0.5f)
                return true;
        }
        return false;
    }
    // The spawn line an enemy came in on, from where it was first seen.
    static int SideOf(glm::vec3 first) {
        if (first.z <= -19.0f) return 0;
        if (first.z >= 19.0f) return 1;
        return first.x > 0.0f ? 2 : 3;
    }
};

TEST_F(WornGroundTest, TheShapeCoversTheLinesAndTheCastleButNotTheGrassBetweenTheFans) {
    Open();
    struct Case {
        glm::vec3 point;
        bool worn;
    };
    const Case kCases[] = {
        {{-20, 0, -20}, true}, {{19, 0, -20}, true}, {{0, 0, 20}, true}, {{18, 0, -7}, true}, {{-18, 0, 19}, true},
        {{0, 0, -5}, true},    {{5, 0, 5}, true},
        // Grass: between the south line's fan and the side lines' ones, and outside the field.
        {{14, 0, -9.5f}, false}, {{-14, 0, -9.5f}, false}, {{30, 0, 0}, false}, {{0, 0, -30}, false},
    };
    for (const Case& c : kCases) EXPECT_EQ(OnWornGround(c.point), c.worn) << c.point.x << ", " << c.point.z;
}

// Level 125 sends ten kinds, in five waves, walking at their own speeds and stopping at
// their own reach; without turrets every one of them lives to reach the castle.
TEST_F(WornGroundTest, EveryEnemyOfALevelWalksOnTheWornGroundFromEachLine) {
    Open({{"Leve", 125}, {"MyHP", 100000000}});
    EnemyManager* spawner = EnemyManager::_Instance.get();
    ASSERT_EQ(spawner->WaveCount(), 5);
    std::map<const GameObject*, int> sideOf;
    std::array<int, 4> samplesBySide{};
    int offGround = 0;
    constexpr int kFrames = 20 * 60;
    for (int frame = 0; frame < kFrames && EnemyManager::_Instance.get() == spawner; ++frame) {
        Frame();
        if (frame % 6 != 0) continue;
        Transform& enemies = spawner->transform();
        for (int i = 0; i < enemies.childCount(); ++i) {
            const GameObject& enemy = enemies.GetChild(i).gameObject();
            const glm::vec3 at = enemy.transform().position();
            const int side = sideOf.try_emplace(&enemy, SideOf(at)).first->second;
            ++samplesBySide[static_cast<size_t>(side)];
            if (!OnWornGround(at) && ++offGround <= 5)
                ADD_FAILURE() << enemy.name() << " walks on grass at " << at.x << ", " << at.z;
        }
    }
    EXPECT_EQ(offGround, 0);
    EXPECT_EQ(spawner->WavesReleased(), 5) << "every wave came in";
    EXPECT_EQ(sideOf.size(), 40u) << "ten enemies from each line";
    for (int side = 0; side < 4; ++side) EXPECT_GT(samplesBySide[static_cast<size_t>(side)], 500) << "side " << side;
}

}  // namespace
