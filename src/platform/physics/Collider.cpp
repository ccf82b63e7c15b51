/*
 * Ties a collider's lifecycle to its entry in the physics world. Awake finds the world and
 * registers; later enabling, disabling, destruction and setting changes are forwarded to it, and
 * before Awake they do nothing because the world pointer is still null.
 */
#include "platform/physics/Collider.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

Aabb Collider::bounds() const { return world_ ? world_->BoundsOf(*this) : Aabb{}; }

void Collider::Awake() {
    world_ = &PhysicsWorld::Current();
    world_->Add(*this);
}

void Collider::OnEnable() {
    if (world_) world_->Activate(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Deactivate(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->Remove(*this);
}

void Collider::SettingsChanged() {
    // Only flags the entry, so several changes between two syncs cost one rebuild.
    if (world_) world_->ColliderChanged(*this);
}

bool Collider::AcceptPositive(float value, const char* setting) const {
    // False for NaN too, which is therefore refused.
    if (value > 0.0f) return true;
    Debug::LogWarning(std::string("Collider on '") + gameObject().name() + "': " + setting + " must be above 0, got " +
                      std::to_string(value) + "; unchanged");
    return false;
}

Collider::Placement Collider::WorldPlacement() const {
    const Transform& t = transform();
    return {t.position(), t.rotation(), glm::abs(t.lossyScale())};
}
