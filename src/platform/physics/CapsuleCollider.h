// A capsule collider: a cylinder with half-sphere caps along one local axis (direction
// 0 = X, 1 = Y, 2 = Z). `height` is the total length including the caps; a height below
// twice the radius gives a sphere. The radius scales with the larger of the two other
// axes' world scale, the height with the scale of its own axis.
#pragma once
#include "platform/physics/Collider.h"

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    // Takes effect at the next physics step; zero or negative: logged warning, unchanged.
    void SetRadius(float radius);
    float height() const { return height_; }
    // Negative: logged warning, unchanged.
    void SetHeight(float height);
    int direction() const { return direction_; }
    // 0, 1 or 2; anything else: logged warning, unchanged.
    void SetDirection(int axis);

    WorldShape ComputeWorldShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};
