// The physics part of an enemy projectile: a child of the flying projectile that stays
// at its parent's origin and, with a speed, probes ahead along the flight each physics
// step. It shows a launch flash on start, and when it touches the castle (tag "My") an
// impact effect; then it leaves its trails in the scene and removes itself. It lives
// 5 s at most.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

class Rigidbody;

class ProjectileMoverEnemy : public Component {
public:
    // Speed along the forward axis; 0 leaves the physics body undriven.
    float speed = 0.0f;
    // Distance along the contact normal at which the impact effect appears.
    float hitOffset = 0.0f;
    // Turn the impact effect to the projectile's own rotation turned about the vertical.
    bool UseFirePointRotation = false;
    // Fixed Euler angles (degrees) for the impact effect when not all zero.
    glm::vec3 rotationOffset{0.0f};
    TemplateRef hit;
    TemplateRef flash;
    Ref<Rigidbody> rb;
    // Children left in the scene at impact (trails).
    std::vector<ObjectRef> Detached;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(Collision& collision) override;

private:
    void ShowFlash();
    void ShowImpact(glm::vec3 point, glm::vec3 normal);
    void LeaveTrails();
};
