// A box collider: an oriented box of `size` (full edge lengths, local space) around a
// local centre; it turns and scales with its object.
#pragma once
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    // A negative component: logged warning, unchanged.
    void SetSize(glm::vec3 size);

    WorldShape ComputeWorldShape() const override;

private:
    glm::vec3 size_{1.0f};
};
