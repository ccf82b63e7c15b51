/*
 * Keeps the ring under its parent turret and lays it out again only when the radius differs from
 * the last one laid.
 */
#include "scenes/looks/RangeRing.h"

#include "platform/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/looks/SegmentRing.h"

namespace {
// The battlefield's ground is the plane y = 0; the ring floats just above it.
constexpr float kGroundLift = 0.04f;
}  // namespace

void RangeRing::Follow() {
    Transform* turret = transform().parent();
    if (!turret) return;
    const glm::vec3 foot = turret->position();
    transform().SetPosition({foot.x, kGroundLift, foot.z});
    const auto* range = turret->gameObject().GetComponent<CapsuleCollider>();
    // A preview wins over the collider; with neither, the last radius stands and nothing is laid
    // out.
    const float radius = previewRadius > 0.0f ? previewRadius : range ? range->radius() : laidRadius_;
    if (radius != laidRadius_) LayOut(radius);
}

void RangeRing::LayOut(float radius) {
    laidRadius_ = radius;
    if (line) LayRing(*line, radius);
    if (area) {
        // The disc's x and z take the diameter, 6 for radius 3, and its thickness stays.
        const glm::vec3 scale = area->transform().localScale();
        area->transform().SetLocalScale({radius * 2.0f, scale.y, radius * 2.0f});
    }
}
