// The exact overlap tests between sphere, capsule and box, on cases where a bounds
// test or a sloppy distance would answer wrongly.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/ShapeQueries.h"

namespace {

// The three builders fill only the fields their kind uses and leave the rest of the WorldShape at
// its defaults, so a case reads as one line of geometry.
WorldShape Sphere(glm::vec3 c, float r) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = c;
    s.radius = r;
    return s;
}

// `a` and `b` are the centres of the end caps, not the tips. Capsule({0, -2, 0}, {0, 2, 0}, 1)
// gets halfLength 2 and reaches from y = -3 to y = 3. The two points must differ, because the axis
// comes from normalizing b - a and a zero vector has no direction.
WorldShape Capsule(glm::vec3 a, glm::vec3 b, float r) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.center = 0.5f * (a + b);
    s.axis = glm::normalize(b - a);
    s.halfLength = 0.5f * glm::length(b - a);
    s.radius = r;
    return s;
}

// `half` is measured from the centre to each face, so a half of 1 makes a box 2 wide. The box
// turns about the vertical axis only, and a yaw of 0 gives the identity rotation.
WorldShape Box(glm::vec3 c, glm::vec3 half, float yawDegrees = 0.0f) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = c;
    s.halfExtents = half;
    s.rotation = glm::mat3_cast(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    return s;
}

struct OverlapCase {
    const char* name;
    WorldShape a, b;
    bool overlap;
};

TEST(PhysicsShapes, ExactOverlapBetweenEveryPairOfShapes) {
    const glm::vec3 unit(1.0f);
    // The centre (d, d, d) is 1/sqrt(3) from the corner (1, 1, 1) on each axis, which makes a
    // distance of 1. Moving it by 0.05 on each axis changes that distance by about 0.087, giving
    // one case at 1.087 and one at 0.913.
    const float d = 1.0f + 1.0f / std::sqrt(3.0f);  // diagonal offset where a corner sphere of r=1 just touches
    // Most near misses sit close to the limit. The capsule beside the edge is 0.2 * sqrt(2) =
    // 0.283 away at 1.2 and 0.424 at 1.3, against a radius of 0.3. The skew capsule passes 0.141
    // from the edge, between its two radii. The turned box at 2.2 has its face 3.11 - 1 = 2.11
    // from the origin along the diagonal, beyond the corner at 1.41, though its bounds start at x
    // = 0.79.
    const OverlapCase cases[] = {
        {"spheres touching", Sphere({0, 0, 0}, 1), Sphere({1.99f, 0, 0}, 1), true},
        {"spheres apart", Sphere({0, 0, 0}, 1), Sphere({2.01f, 0, 0}, 1), false},
        {"sphere beside capsule middle", Sphere({1.4f, 0, 0}, 0.5f), Capsule({0, -2, 0}, {0, 2, 0}, 1), true},
        {"sphere beyond capsule cap", Sphere({0, 3.6f, 0}, 0.5f), Capsule({0, -2, 0}, {0, 2, 0}, 1), false},
        {"crossed capsules", Capsule({-3, 0, 0}, {3, 0, 0}, 0.3f), Capsule({0, 0.5f, -3}, {0, 0.5f, 3}, 0.3f), true},
        {"crossed capsules apart", Capsule({-3, 0, 0}, {3, 0, 0}, 0.3f), Capsule({0, 0.7f, -3}, {0, 0.7f, 3}, 0.3f), false},
        {"sphere near box face", Sphere({1.9f, 0, 0}, 1), Box({0, 0, 0}, unit), true},
        {"sphere at box corner diagonal, in bounds but apart", Sphere({d + 0.05f, d + 0.05f, d + 0.05f}, 1),
         Box({0, 0, 0}, unit), false},
        {"sphere at box corner diagonal, touching", Sphere({d - 0.05f, d - 0.05f, d - 0.05f}, 1), Box({0, 0, 0}, unit),
         true},
        {"capsule along box edge", Capsule({1.2f, 1.2f, -3}, {1.2f, 1.2f, 3}, 0.3f), Box({0, 0, 0}, unit), true},
        {"capsule past box edge", Capsule({1.3f, 1.3f, -3}, {1.3f, 1.3f, 3}, 0.3f), Box({0, 0, 0}, unit), false},
        {"capsule skew past a box edge", Capsule({2.0f, 0.2f, 0}, {0.2f, 2.0f, 0}, 0.17f), Box({0, 0, 0}, unit), true},
        {"capsule skew clear of a box edge", Capsule({2.0f, 0.2f, 0}, {0.2f, 2.0f, 0}, 0.12f), Box({0, 0, 0}, unit), false},
        {"capsule through box", Capsule({0, -5, 0}, {0, 5, 0}, 0.1f), Box({0, 0, 0}, unit), true},
        {"capsule end near box, slanted", Capsule({1.5f, 0, 0}, {4, 2, 0}, 0.55f), Box({0, 0, 0}, unit), true},
        {"turned box clears a corner its bounds reach", Box({2.2f, 0, 2.2f}, unit, 45.0f), Box({0, 0, 0}, unit), false},
        {"turned box face over a corner", Box({1.6f, 0, 1.6f}, unit, 45.0f), Box({0, 0, 0}, unit), true},
        {"boxes far apart", Box({5, 0, 0}, unit), Box({0, 0, 0}, unit), false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.name;
        // The answer must not depend on which shape comes first.
        EXPECT_EQ(Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(PhysicsShapes, SweepFindsTheFirstContactWithNormalTowardsTheMover) {
    WorldShape box = Box({0, 0, 0}, glm::vec3(1.0f), 0.0f);
    struct SweepCase {
        const char* name;
        WorldShape moving;
        glm::vec3 displacement;
        // The share of the displacement covered at first contact. The sphere touches when its
        // centre is at x = -1.5, after 3.5 of 10 units, hence 0.35.
        float fraction;
        glm::vec3 normal;
    };
    const SweepCase cases[] = {
        {"sphere onto face", Sphere({-5, 0, 0}, 0.5f), {10, 0, 0}, 0.35f, {-1, 0, 0}},
        {"capsule onto face", Capsule({0, 4, -1}, {0, 4, 1}, 0.5f), {0, -5, 0}, 0.5f, {0, 1, 0}},
        {"box onto face", Box({0, 0, 6}, glm::vec3(1.0f)), {0, 0, -8}, 0.5f, {0, 0, 1}},
    };
    for (const SweepCase& c : cases) {
        auto contact = Sweep(c.moving, c.displacement, box);
        // Stops the test here on a miss, since the next lines read through the contact.
        ASSERT_TRUE(contact) << c.name;
        EXPECT_NEAR(contact->fraction, c.fraction, 1e-3f) << c.name;
        EXPECT_NEAR(glm::length(contact->normal - c.normal), 0.0f, 1e-3f) << c.name;
    }
    // The sphere's lowest point stays at y = 2.5, above the box top at y = 1.
    EXPECT_FALSE(Sweep(Sphere({-5, 3, 0}, 0.5f), {10, 0, 0}, box)) << "passes above";
}

}  // namespace
