// Transforms: world values through parents, re-parenting, look-at, Euler angles.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/Engine.h"

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                          << b.y << "," << b.z;
}

TEST(Transform, WorldValuesComposeAndReparentingKeepsThem) {
    Engine engine;
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(glm::vec3(2.0f));
    GameObject& child = GameObject::Create("child", &parent);
    child.transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child.transform().position(), {12, 0, 0});  // +Z turned 90 degrees about Y is +X
    ExpectNear(child.transform().forward(), {1, 0, 0});

    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({-5, 3, 0});
    child.transform().SetParent(&other.transform(), true);
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    EXPECT_EQ(parent.transform().childCount(), 0);
    child.transform().SetParent(nullptr, false);
    ExpectNear(child.transform().position(), child.transform().localPosition());
    EXPECT_EQ(engine.roots().size(), 3u);
}

TEST(Transform, LookAtTranslateAndRotate) {
    Engine engine;
    Transform& t = GameObject::Create("t").transform();
    t.LookAt(glm::vec3(0, 0, -5));
    ExpectNear(t.forward(), {0, 0, -1});
    ExpectNear(t.up(), {0, 1, 0});
    t.Translate({0, 0, 2});  // own axes
    ExpectNear(t.position(), {0, 0, -2});
    t.Translate({1, 0, 0}, Space::World);
    ExpectNear(t.position(), {1, 0, -2});
    t.SetRotation(glm::quat(1, 0, 0, 0));
    t.Rotate({-45, 0, 0});  // nose up
    EXPECT_GT(t.forward().y, 0.7f);
    ExpectNear(t.eulerAngles(), {315, 0, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {80, 45, 5}, {300, 10, 200}};
    for (glm::vec3 e : cases) {
        glm::quat q = QuatFromEuler(e);
        glm::quat back = QuatFromEuler(EulerFromQuat(q));
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
    }
}

}  // namespace
