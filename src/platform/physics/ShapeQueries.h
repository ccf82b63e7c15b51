// The exact collision tests between sphere, capsule and box shapes: bounds, overlap,
// ray casts and swept (translating) contact. Distances between the shapes' cores
// (point, segment, box) are exact; box against box uses separating axes.
#pragma once
#include <optional>

#include "platform/physics/Ray.h"
#include "platform/physics/Shape.h"

Aabb BoundsOf(const WorldShape& shape);
// Overlap with both shapes grown by `margin` (contacts that still touch).
bool OverlapWithin(const WorldShape& a, const WorldShape& b, float margin);
// Two spheres, by far the most common pair in a battle, are tested here in line.
inline bool Overlap(const WorldShape& a, const WorldShape& b) {
    if (a.kind != ShapeKind::Sphere || b.kind != ShapeKind::Sphere) return OverlapWithin(a, b, 0.0f);
    glm::vec3 d = a.center - b.center;
    float reach = a.radius + b.radius;
    return glm::dot(d, d) <= reach * reach;
}

struct RayShapeHit {
    float distance;
    glm::vec3 normal;
};
std::optional<RayShapeHit> RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance);

struct SweepContact {
    float fraction;      // of the displacement, in [0, 1]
    glm::vec3 point;     // on the other shape's surface
    glm::vec3 normal;    // from the other shape towards the moving one
};
// First contact of `moving` translated by `displacement` with the still shape `other`.
std::optional<SweepContact> Sweep(const WorldShape& moving, glm::vec3 displacement, const WorldShape& other);
