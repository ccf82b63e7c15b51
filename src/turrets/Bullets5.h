// The lightning strike: created on its enemy, it strikes 0.15 s after its start with
// Harm of the firing `Turret5`, slowing the enemy by 1 with a chance of 20 in 101, and
// is gone 0.25 s after its start.
#pragma once
#include <cstdint>
#include <vector>

#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "turrets/ProjectileDesign.h"
#include "turrets/Turret5.h"

class Bullets5 : public ProjectileDesign<Bullets5> {
public:
    using Owner = Turret5;
    static constexpr std::string_view kMarker = tags::enemy::kAimedBy[4];
    static constexpr const char* kLaunchSound = "t4-1";
    static constexpr float kLifetime = 1.3f;
    static constexpr bool kFlies = false;
    static constexpr bool kArc = false;
    static constexpr float kGroundAim = 0.0f;
    static constexpr float kRaisedAim = 0.0f;

    // Its fields after `target`, which every class leads with (ProjectileDesign).

    // Enemies that entered its trigger volume.
    std::vector<ObjectRef> enemys;
    // Scene object of the turret that fired it.
    ObjectRef ParentAT;

    void Update() override { DropIfTargetLost(); }
    void OnTriggerEnter(Collider& other) override { CollectEnemy(other); }
    // Schedules the strike and the lifetime limit.
    void Start() override;
    // The strike: the target is tagged "Enemy", perhaps slowed, and hurt.
    void DisBull();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::projectile, Bullets5, SetTarget),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets5, SetTA),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets5, CeilingTime2),
                     ON_NAMED_MESSAGE(messages::projectile, Bullets5, DisBull))
};
