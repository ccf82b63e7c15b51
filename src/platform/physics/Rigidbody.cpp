/*
 * Keeps the body registered with the physics world from Awake to OnDestroy.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

void Rigidbody::Awake() {
    world_ = &PhysicsWorld::Current();
    world_->Add(*this);
}

void Rigidbody::OnDestroy() {
    // Still null if Awake never ran.
    if (world_) world_->Remove(*this);
}
