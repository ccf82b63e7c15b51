// A sphere collider: a radius around a local centre. The radius scales with the
// largest absolute component of the object's world scale.
#pragma once
#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    // Takes effect at the next physics step; zero or negative: logged warning, unchanged.
    void SetRadius(float radius);

    WorldShape ComputeWorldShape() const override;

private:
    float radius_ = 0.5f;
};
