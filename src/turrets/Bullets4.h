// The reaper shell: on the hit it kills outright when SecKill of the last-created
// `Turret4` beats a draw of 0 .. 100, else it hurts with Harm of the firing `Turret4`.
#pragma once
#include <cstdint>
#include <vector>

#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "turrets/ProjectileDesign.h"
#include "turrets/Turret4.h"

class Bullets4 : public ProjectileDesign<Bullets4> {
public:
    using Owner = Turret4;
    static constexpr std::string_view kMarker = tags::enemy::kAimedBy[3];
    static constexpr const char* kLaunchSound = "t4-1";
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
    // Scene object of the turret that fired it.
    ObjectRef ParentAT;

    void Update() override { DropIfTargetLost(); }
    void OnTriggerEnter(Collider& other) override { CollectEnemy(other); }
    // The hit: the target is tagged "Enemy", then killed outright or hurt.
    void DisBull();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::projectile, Bullets4, SetTarget),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets4, SetTA),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets4, CeilingTime2),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets4, DisBull))
};
