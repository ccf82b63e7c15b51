// A rigid body moved by the physics step: each step its velocity (plus gravity when
// useGravity) moves its object, swept against the solid colliders of the world; the
// first contact stops the move there and sends OnCollisionEnter(Collision&) to both
// objects (once per touch: a pair that stays in contact reports again only after it
// separates). Kinematic bodies are moved by their transform only. Frozen position axes
// are not moved; rotation is never simulated, so the rotation freezes are kept for the
// game to read and change nothing else. The body's colliders are those on its own object.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class PhysicsWorld;

class Rigidbody : public Component {
public:
    // World units per second.
    glm::vec3 velocity() const { return velocity_; }
    void SetVelocity(glm::vec3 velocity) { velocity_ = velocity; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool gravity) { useGravity_ = gravity; }
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }

    void Awake() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    glm::vec3 velocity_{0.0f};
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};
