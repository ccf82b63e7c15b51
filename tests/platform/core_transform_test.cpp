// Transforms: world values through parents, re-parenting, look-at, Euler angles, and the
// cache of world values against composing through the parents on every read.
#include <gtest/gtest.h>

#include <random>

#include <glm/gtc/epsilon.hpp>

#include "platform/Engine.h"

namespace {

// Each component may differ by up to 1e-4, an absolute tolerance, so this suits values of ordinary
// size. A failure prints both vectors.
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
    // The parent's scale applies first, then its rotation, then its position: (0,0,1) becomes
    // (0,0,2), then (2,0,0), then (12,0,0).
    child.transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child.transform().position(), {12, 0, 0});  // +Z turned 90 degrees about Y is +X
    ExpectNear(child.transform().forward(), {1, 0, 0});

    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({-5, 3, 0});
    // With true the world placement stays and the local one is worked out anew: under a parent at
    // (-5,3,0) the child's local position becomes (17,-3,0) and its local scale 2.
    child.transform().SetParent(&other.transform(), true);
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    EXPECT_EQ(parent.transform().childCount(), 0);
    // With false the local values stay and the world ones follow. Without a parent the two are
    // equal, so the child jumps from (12,0,0) to (17,-3,0).
    child.transform().SetParent(nullptr, false);
    ExpectNear(child.transform().position(), child.transform().localPosition());
    // The child became a root when its parent was taken away, beside "parent" and "other".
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
    // The object faces -Z, so its own right is -X. Moving along its own axes would have given x =
    // -1; the world axes give +1.
    t.Translate({1, 0, 0}, Space::World);
    ExpectNear(t.position(), {1, 0, -2});
    // glm's constructor takes w first, so this is the identity rotation and clears what LookAt
    // set.
    t.SetRotation(glm::quat(1, 0, 0, 0));
    t.Rotate({-45, 0, 0});  // nose up
    EXPECT_GT(t.forward().y, 0.7f);
    // Angles are read back in the range from 0 to 360, so a turn of -45 comes out as 315.
    ExpectNear(t.eulerAngles(), {315, 0, 0});
}

// World values composed through the parents at the moment of asking, with the same
// arithmetic as the transform uses.
struct Placed {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

// Walks up to the root and combines the placements on the way back down, keeping nothing between
// calls. That makes it a reference no stale cache can affect. Scales multiply component by
// component, as lossyScale does.
Placed Composed(const Transform& t) {
    if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
    Placed up = Composed(*t.parent());
    return {up.position + up.rotation * (up.scale * t.localPosition()), up.rotation * t.localRotation(),
            up.scale * t.localScale()};
}

// Compares for exact equality, which holds only while Composed does the same operations in the
// same order as Transform. Reordering the arithmetic in either one can fail this through rounding
// alone.
void ExpectSameAsComposed(const Transform& t) {
    Placed expected = Composed(t);
    EXPECT_EQ(t.position(), expected.position) << t.gameObject().name();
    EXPECT_EQ(t.rotation(), expected.rotation) << t.gameObject().name();
    EXPECT_EQ(t.lossyScale(), expected.scale) << t.gameObject().name();
}

TEST(Transform, CachedWorldValuesFollowParentMovesAndReparenting) {
    Engine engine;
    Transform& parent = GameObject::Create("parent").transform();
    Transform& child = GameObject::Create("child", &parent.gameObject()).transform();
    Transform& grandchild = GameObject::Create("grandchild", &child.gameObject()).transform();
    Transform& other = GameObject::Create("other").transform();
    child.SetLocalPosition({0, 0, 2});
    grandchild.SetLocalPosition({1, 0, 0});
    // This read matters for what follows: it fills the cached world value, so that the parent's
    // move has something old to replace.
    ExpectNear(grandchild.position(), {1, 0, 2});

    parent.SetPosition({10, 0, 0});
    ExpectNear(grandchild.position(), {11, 0, 2});  // a grandparent's move reaches a value read before
    parent.SetEulerAngles({0, 90, 0});
    // The offset (1,0,2) from the parent turns by 90 degrees about Y: +X goes to -Z and +Z to +X,
    // giving (2,0,-1), and the parent's 10 is added to x.
    ExpectNear(grandchild.position(), {12, 0, -1});
    parent.SetLocalScale(glm::vec3(2.0f));
    ExpectNear(grandchild.lossyScale(), {2, 2, 2});

    other.SetPosition({0, 5, 0});
    child.SetParent(&other, false);
    ExpectNear(grandchild.position(), {1, 5, 2});  // the new parent's place, the old one's forgotten
    glm::vec3 kept = grandchild.position();
    child.SetParent(&parent, true);
    ExpectNear(grandchild.position(), kept);
    other.SetPosition({0, -5, 0});
    ExpectNear(grandchild.position(), kept);  // the former parent no longer moves it
    parent.Translate({0, 1, 0}, Space::World);
    ExpectNear(grandchild.position(), kept + glm::vec3(0, 1, 0));
}

// Random edits and reads over a small forest: every read equals composing afresh.
TEST(Transform, CachedWorldValuesEqualComposingAfreshAfterAnyEdits) {
    Engine engine;
    // The fixed seed makes each run repeat the same edits, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    auto vec = [&] { return glm::vec3(unit(rng), unit(rng), unit(rng)) * 5.0f; };
    std::vector<Transform*> all;
    for (int i = 0; i < 12; ++i) {
        // The first object is a root, and about one in three of the later ones is too. The others
        // hang under an object made before them, so the starting forest has no cycle.
        GameObject* parent = i > 0 && rng() % 3 != 0 ? &all[rng() % all.size()]->gameObject() : nullptr;
        all.push_back(&GameObject::Create("t" + std::to_string(i), parent).transform());
    }
    for (int edit = 0; edit < 2000; ++edit) {
        Transform& t = *all[rng() % all.size()];
        switch (rng() % 7) {
            case 0: t.SetLocalPosition(vec()); break;
            case 1: t.SetPosition(vec()); break;
            case 2: t.SetEulerAngles(vec() * 30.0f); break;
            // Each component is at least 0.5: a zero scale could not be undone when a world
            // position is turned into a local one.
            case 3: t.SetLocalScale(glm::abs(vec()) + 0.5f); break;
            case 4: t.Rotate(vec() * 10.0f); break;
            // The target can be the object itself or one of its descendants. Composed would
            // recurse without end on a cycle, so the test also depends on SetParent never making
            // one.
            case 5: t.SetParent(rng() % 4 == 0 ? nullptr : all[rng() % all.size()], rng() % 2 == 0); break;
            default: t.LookAt(vec()); break;
        }
        // Reads just one object per edit, so the others can gather several unread changes before
        // their turn comes.
        ExpectSameAsComposed(*all[rng() % all.size()]);
    }
    for (Transform* t : all) ExpectSameAsComposed(*t);
}

TEST(Transform, WorldVersionChangesWithThePlacementOnly) {
    Engine engine;
    Transform& parent = GameObject::Create("parent").transform();
    Transform& child = GameObject::Create("child", &parent.gameObject()).transform();
    child.SetLocalPosition({1, 2, 3});
    // The position is read before the version is noted, so the version belongs to world values
    // that are up to date and the earlier SetLocalPosition is not counted as a later change.
    child.position();
    uint32_t seen = child.worldVersion();
    child.SetLocalPosition({1, 2, 3});
    parent.SetLocalScale(glm::vec3(1.0f));
    EXPECT_EQ(child.worldVersion(), seen) << "setting the values it has changes nothing";
    parent.SetPosition({0, 1, 0});
    EXPECT_NE(child.worldVersion(), seen) << "a parent's move changes the child's placement";
    child.position();
    seen = child.worldVersion();
    child.SetParent(nullptr, true);
    EXPECT_NE(child.worldVersion(), seen) << "so does a new parent, even with the world position kept";
}

TEST(Transform, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {80, 45, 5}, {300, 10, 200}};
    for (glm::vec3 e : cases) {
        glm::quat q = QuatFromEuler(e);
        glm::quat back = QuatFromEuler(EulerFromQuat(q));
        // q and -q are the same rotation, so the size of the dot product is compared with 1.
        // Rotations are compared and not angles, because different triples can describe the same
        // turn.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
    }
}

}  // namespace
