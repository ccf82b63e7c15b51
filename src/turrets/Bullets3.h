// The frost shell: as the mortar shell (radius BlowRanger of the last-created
// `Turret3`), and each enemy hurt is slowed by Setspeed of the firing `Turret3`.
#pragma once
#include <cstdint>
#include <vector>

#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "turrets/ProjectileDesign.h"
#include "turrets/Turret3.h"

class SphereCollider;

class Bullets3 : public ProjectileDesign<Bullets3> {
public:
    using Owner = Turret3;
    static constexpr std::string_view kMarker = tags::enemy::kAimedBy[2];
    static constexpr const char* kLaunchSound = "t3-1";
    static constexpr float kLifetime = 2.0f;
    static constexpr bool kFlies = true;
    static constexpr bool kArc = true;
    static constexpr float kGroundAim = 0.0f;
    static constexpr float kRaisedAim = 1.5f;

    // Its fields after `target`, which every class leads with (ProjectileDesign).

    // Units per second.
    float speed = 10.0f;
    // Distance to the target when it was set.
    float distanceToTarget = 0.0f;
    // True while the flight goes on.
    bool move = true;
    // Enemies that entered its trigger volume.
    std::vector<ObjectRef> enemys;
    // Height above the target's origin at which it aims.
    float YHight = 0.0f;
    // Its own blast sphere.
    Ref<SphereCollider> Spcoll;
    // Scene object of the turret that fired it.
    ObjectRef ParentAT;

    void Update() override { DropIfTargetLost(); }
    void OnTriggerEnter(Collider& other) override { CollectEnemy(other); }
    void PrepareFlight();
    // The hit: the target is tagged "Enemy", every collected enemy is hurt and slowed.
    void DisBull();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::projectile, Bullets3, SetTarget),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets3, SetTA),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets3, CeilingTime2),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets3, DisBull))
};
