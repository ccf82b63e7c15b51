/*
 * Static access to the current engine's physics world, looked up anew on each query or setting
 * call. Layer names and the layer pairs for collision settings are checked before they reach the
 * layer table, which would count a bad number as layer 0.
 */
#include "platform/physics/Physics.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

Transform* RaycastHit::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::string_view layerName) {
    int layer = PhysicsWorld::Current().layers().Find(layerName);
    // Must come before the shift below, since shifting by -1 is undefined.
    if (layer < 0) {
        Debug::LogError("Raycast against unknown layer \"" + std::string(layerName) + "\"");
        return std::nullopt;
    }
    // This mask replaces the default one, so "Ignore Raycast" can be hit when named; triggers stay
    // ignored.
    return Raycast(ray, maxDistance, 1 << layer);
}

glm::vec3 Physics::gravity() { return PhysicsWorld::Current().settings().gravity; }
void Physics::SetGravity(glm::vec3 gravity) { PhysicsWorld::Current().SetGravity(gravity); }

namespace {
bool ValidLayers(int a, int b) {
    if (LayerTable::IsValid(a) && LayerTable::IsValid(b)) return true;
    Debug::LogError("Layer collision: layers must be 0..31, got " + std::to_string(a) + " and " + std::to_string(b));
    return false;
}
}  // namespace

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The table stores which layers collide, hence the negation. SetCollide also raises the
    // table's version, which makes the next step test standing trigger pairs again.
    if (ValidLayers(layerA, layerB)) PhysicsWorld::Current().layers().SetCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return ValidLayers(layerA, layerB) && !PhysicsWorld::Current().layers().Collide(layerA, layerB);
}
