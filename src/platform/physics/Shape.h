// The world-space form of a collider that the collision tests work on: a core (point,
// segment or oriented box) grown by a radius. Colliders rebuild it from their transform
// before every physics step; game code never needs it.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

enum class ShapeKind : uint8_t { Sphere, Capsule, Box };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    glm::vec3 center{0.0f};       // sphere centre, middle of a capsule's segment, box centre
    float radius = 0.0f;          // sphere and capsule
    glm::vec3 axis{0.0f, 1.0f, 0.0f};  // capsule: unit direction of its segment
    float halfLength = 0.0f;      // capsule: half the distance between its two cap centres
    glm::mat3 rotation{1.0f};     // box: its local axes as columns
    glm::vec3 halfExtents{0.0f};  // box

    glm::vec3 SegmentStart() const { return center - axis * halfLength; }
    glm::vec3 SegmentEnd() const { return center + axis * halfLength; }
};

// Axis-aligned bounds in world space.
struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Aabb& other) const {
        return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.y <= other.max.y) &
               (other.min.y <= max.y) & (min.z <= other.max.z) & (other.min.z <= max.z);
    }
};
