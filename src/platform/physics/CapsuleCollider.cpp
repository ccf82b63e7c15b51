#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

void CapsuleCollider::SetRadius(float radius) {
    if (AcceptPositive(radius, "radius")) radius_ = radius;
}

void CapsuleCollider::SetHeight(float height) {
    if (height >= 0.0f) {
        height_ = height;
        return;
    }
    Debug::LogWarning("Capsule collider on '" + gameObject().name() + "': height must not be negative, got " +
                      std::to_string(height) + "; unchanged");
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis >= 0 && axis <= 2) {
        direction_ = axis;
        return;
    }
    Debug::LogWarning("Capsule collider on '" + gameObject().name() + "': direction must be 0, 1 or 2, got " +
                      std::to_string(axis) + "; unchanged");
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
    const Transform& t = transform();
    glm::vec3 scale = glm::abs(t.lossyScale());
    glm::vec3 localAxis(0.0f);
    localAxis[direction_] = 1.0f;
    float radiusScale = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    WorldShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = WorldCenter();
    shape.radius = radius_ * radiusScale;
    shape.axis = glm::normalize(t.rotation() * localAxis);
    shape.halfLength = std::max(0.0f, 0.5f * height_ * scale[direction_] - shape.radius);
    return shape;
}
