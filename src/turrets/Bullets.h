// The cannon's shell: flies to its enemy along the homing arc and hurts it
// (Harm of the firing `Turret` × the damage multiplier), printing the enemy's name
// while debugging.
#pragma once
#include <cstdint>
#include <vector>

#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "turrets/ProjectileDesign.h"
#include "turrets/Turret.h"

class Bullets : public ProjectileDesign<Bullets> {
public:
    using Owner = Turret;
    static constexpr std::string_view kMarker = tags::enemy::kAimedBy[0];
    static constexpr const char* kLaunchSound = "t1-1";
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
    // Height above the target's origin at which it aims.
    float YHight = 0.0f;
    // Scene object of the turret that fired it.
    ObjectRef ParentAT;

    void Update() override { DropIfTargetLost(); }
    // The hit: the target is tagged "Enemy" and hurt.
    void DisBull();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::projectile, Bullets, SetTarget),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets, SetTA),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets, CeilingTime2),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets, DisBull))
};
