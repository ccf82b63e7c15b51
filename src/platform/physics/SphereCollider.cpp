/*
 * Builds the world-space sphere from the local centre and radius.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/Transform.h"

void SphereCollider::SetRadius(float radius) {
    if (!AcceptPositive(radius, "radius")) return;
    radius_ = radius;
    SettingsChanged();
}

WorldShape SphereCollider::ComputeWorldShape() const {
    Placement at = WorldPlacement();
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = at.Apply(center());
    // With scale (1, 2, 3), a radius of 0.5 becomes 1.5, since a sphere cannot stretch unevenly.
    shape.radius = radius_ * std::max({at.scale.x, at.scale.y, at.scale.z});
    return shape;
}
