/*
 * Guards a box's size and builds its world shape from the object's placement.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

void BoxCollider::SetSize(glm::vec3 size) {
    // Zero passes; a NaN fails the comparison and is refused too.
    if (size.x >= 0.0f && size.y >= 0.0f && size.z >= 0.0f) {
        size_ = size;
        SettingsChanged();
        return;
    }
    Debug::LogWarning("Box collider on '" + gameObject().name() + "': size must not be negative; unchanged");
}

WorldShape BoxCollider::ComputeWorldShape() const {
    Placement at = WorldPlacement();
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = at.Apply(center());
    shape.rotation = glm::mat3_cast(at.rotation);
    // Size (2, 4, 6) at scale 1 gives half extents (1, 2, 3).
    shape.halfExtents = 0.5f * glm::abs(size_) * at.scale;
    return shape;
}
