// A practice shell: flies like the cannon's shell and marks its enemy "Attack", but
// deals no damage. No code creates it by name; a turret template may fire it.
#pragma once
#include <cstdint>
#include <vector>

#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "turrets/ProjectileDesign.h"

class Test3 : public ProjectileDesign<Test3> {
public:
    using Owner = void;
    static constexpr std::string_view kMarker = tags::enemy::kAimed;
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

    void Update() override { DropIfTargetLost(); }
    // The target is tagged "Enemy"; no damage.
    void DisBull();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::projectile, Test3, SetTarget),
                     ON_NAMED_MESSAGE(messages::projectile, Test3, CeilingTime2),
                     ON_NAMED_MESSAGE(messages::projectile, Test3, DisBull))
};
