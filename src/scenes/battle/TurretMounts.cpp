#include "scenes/battle/TurretMounts.h"

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "platform/GameObject.h"

namespace {

// The keep's roof, and the spacing of a 4 x 4 grid on it.
constexpr float kRoofHeight = 6.0f;
constexpr float kStep = 1.7f;

// Grid columns and rows (-1.5 .. 1.5 steps from the middle), in cell order: the inner
// square first, then the ring from the front left clockwise.
constexpr std::array<glm::vec2, 16> kGrid = {{
    {-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f},
    {-1.5f, -1.5f}, {-0.5f, -1.5f}, {0.5f, -1.5f}, {1.5f, -1.5f},
    {1.5f, -0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f},
    {-0.5f, 1.5f}, {-1.5f, 1.5f}, {-1.5f, 0.5f}, {-1.5f, -0.5f},
}};

}  // namespace

std::vector<ObjectRef> BuildTurretMounts(GameObject& castle) {
    GameObject& holder = GameObject::Create("Mounts", &castle);
    std::vector<ObjectRef> mounts;
    for (size_t i = 0; i < kGrid.size(); ++i) {
        GameObject& mount = GameObject::Create("Mount" + std::to_string(i), &holder);
        mount.transform().SetLocalPosition(glm::vec3(kGrid[i].x * kStep, kRoofHeight, kGrid[i].y * kStep));
        mounts.emplace_back(&mount);
    }
    return mounts;
}
