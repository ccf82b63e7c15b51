/*
 * Drives the physics body of an enemy projectile and handles its contact with the castle. Start
 * caches the body, shows any launch flash and sets the lifetime limit; FixedUpdate then re-aims
 * the body each step until OnCollisionEnter stops it, places any impact effect, frees the trails
 * and removes the object.
 */
#include "enemies/ProjectileMoverEnemy.h"

#include <glm/gtx/quaternion.hpp>

#include "names/Tags.h"
#include "platform/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace {
constexpr float kLifetimeSeconds = 5.0f;
const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Duration of the effect on the copy itself, or else on its first child; 0 without one.
float EffectDuration(const GameObject& copy) {
    if (const ParticleSystem* effect = copy.GetComponent<ParticleSystem>()) return effect->main().duration;
    if (copy.transform().childCount() > 0)
        if (const auto* effect = copy.transform().GetChild(0).gameObject().GetComponent<ParticleSystem>())
            return effect->main().duration;
    return 0.0f;
}

void DestroyAfterEffect(GameObject& copy) { Destroy(&copy, EffectDuration(copy)); }
}  // namespace

void ProjectileMoverEnemy::Start() {
    rb = GetComponent<Rigidbody>();
    if (flash) ShowFlash();
    Destroy(&gameObject(), kLifetimeSeconds);
}

void ProjectileMoverEnemy::ShowFlash() {
    GameObject& copy = Instantiate(flash, transform().position(), kNoRotation);
    copy.transform().LookAt(copy.transform().position() + transform().forward());
    DestroyAfterEffect(copy);
}

void ProjectileMoverEnemy::FixedUpdate() {
    // The body is put back on its parent before each push, so the velocity carries it ahead for
    // one step without adding up. Forward is read after the reset and so is the parent's heading.
    transform().SetLocalPosition(glm::vec3(0.0f));
    transform().SetLocalRotation(kNoRotation);
    if (speed != 0.0f && rb) rb->SetVelocity(transform().forward() * speed);
}

void ProjectileMoverEnemy::OnCollisionEnter(Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(tags::kCastle)) return;
    if (rb) rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    // Keeps a later FixedUpdate from setting a velocity again.
    speed = 0.0f;
    if (collision.contactCount() > 0) {
        const ContactPoint& contact = collision.GetContact(0);
        ShowImpact(contact.point, contact.normal);
    }
    // Trails must be unparented before the removal, or they would go with this object.
    LeaveTrails();
    Destroy(&gameObject());
}

void ProjectileMoverEnemy::ShowImpact(glm::vec3 point, glm::vec3 normal) {
    if (!hit) return;
    const glm::quat upToNormal = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), normal);
    GameObject& copy = Instantiate(hit, point + normal * hitOffset, upToNormal);
    // The projectile's own rotation wins over the fixed angles; with neither, the effect faces
    // away from the surface along the normal.
    if (UseFirePointRotation)
        copy.transform().SetRotation(transform().rotation() *
                                     glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    else if (rotationOffset != glm::vec3(0.0f))
        copy.transform().SetRotation(QuatFromEuler(rotationOffset));
    else
        copy.transform().LookAt(point + normal);
    DestroyAfterEffect(copy);
}

void ProjectileMoverEnemy::LeaveTrails() {
    for (const ObjectRef& trail : Detached)
        if (trail) trail->transform().SetParent(nullptr, true);
}
