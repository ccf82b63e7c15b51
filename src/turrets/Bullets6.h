// The ricochet orb: flies straight to its enemy, hurts it, then hops to a random enemy
// inside its volume that it has not just hit, up to iMax bounces, losing a tenth of
// Harm (of the firing `Turret6`) per bounce. It has no every-frame hook: a lost target
// is found by the next flight step.
#pragma once
#include <cstdint>
#include <vector>

#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "turrets/ProjectileDesign.h"
#include "turrets/Turret6.h"

class Bullets6 : public ProjectileDesign<Bullets6> {
public:
    using Owner = Turret6;
    static constexpr std::string_view kMarker = tags::enemy::kAimedBy[5];
    static constexpr const char* kLaunchSound = nullptr;
    static constexpr float kLifetime = 2.0f;
    static constexpr bool kFlies = true;
    static constexpr bool kArc = false;
    static constexpr float kGroundAim = 0.5f;
    static constexpr float kRaisedAim = 1.0f;

    // Its fields after `target`, which every class leads with (ProjectileDesign).

    // Enemies currently inside its trigger volume.
    std::vector<ObjectRef> enemys;
    // Units per second.
    float speed = 10.0f;
    // True while the flight goes on.
    bool move = true;
    // Height above the target's origin at which it aims.
    float YHight = 0.0f;
    // No code uses it.
    float currentDist = 0.0f;
    // Bounces made.
    int32_t i = 0;
    // Highest number of bounces.
    int32_t iMax = 5;
    // Scene object of the turret that fired it.
    ObjectRef ParentAT;

    void OnTriggerEnter(Collider& other) override { CollectEnemy(other); }
    void OnTriggerExit(Collider& other) override { ForgetEnemy(other); }
    // On arrival: the hit, then the bounce routine.
    void Arrived();
    // The hit of the current target, at (10 − i) tenths of Harm.
    void DisBull();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::projectile, Bullets6, SetTarget),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets6, SetTA),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets6, CeilingTime2),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets6, DisBull))

private:
    // The bounce: after 0.01 s, on to a random other enemy in the volume, or the end.
    Routine Shoot12345();
    // The hit itself; false when there was no target or no known firing turret.
    bool HitCurrentTarget();
    // Removes the entries of the target just hit from `enemys`.
    void ForgetHitTarget();
};
