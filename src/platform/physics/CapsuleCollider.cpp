/*
 * Turns a capsule's radius, height and axis into a world-space shape. The setters store only
 * usable values and announce them through SettingsChanged, after which the world calls
 * ComputeWorldShape again when it next syncs the collider.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

void CapsuleCollider::SetRadius(float radius) {
    if (!AcceptPositive(radius, "radius")) return;
    radius_ = radius;
    SettingsChanged();
}

void CapsuleCollider::SetHeight(float height) {
    // An accepting test, so NaN, for which >= is false, ends in the warning as well.
    if (height >= 0.0f) {
        height_ = height;
        SettingsChanged();
        return;
    }
    Debug::LogWarning("Capsule collider on '" + gameObject().name() + "': height must not be negative, got " +
                      std::to_string(height) + "; unchanged");
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis >= 0 && axis <= 2) {
        direction_ = axis;
        SettingsChanged();
        return;
    }
    Debug::LogWarning("Capsule collider on '" + gameObject().name() + "': direction must be 0, 1 or 2, got " +
                      std::to_string(axis) + "; unchanged");
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
    Placement at = WorldPlacement();
    glm::vec3 localAxis(0.0f);
    localAxis[direction_] = 1.0f;
    WorldShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = at.Apply(center());
    shape.radius = radius_ * std::max(at.scale[(direction_ + 1) % 3], at.scale[(direction_ + 2) % 3]);
    shape.axis = glm::normalize(at.rotation * localAxis);
    // Half the segment between the cap centres: at scale 1, height 2 and radius 0.5 give 1 - 0.5 =
    // 0.5, while height 0.8 gives -0.1, clamped to 0.
    shape.halfLength = std::max(0.0f, 0.5f * height_ * at.scale[direction_] - shape.radius);
    return shape;
}
