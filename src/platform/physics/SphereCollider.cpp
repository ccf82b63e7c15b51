#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/Transform.h"

void SphereCollider::SetRadius(float radius) {
    if (AcceptPositive(radius, "radius")) radius_ = radius;
}

WorldShape SphereCollider::ComputeWorldShape() const {
    glm::vec3 scale = glm::abs(transform().lossyScale());
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = WorldCenter();
    shape.radius = radius_ * std::max({scale.x, scale.y, scale.z});
    return shape;
}
