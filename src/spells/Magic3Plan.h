// The meteor's aiming: a press on the spell's button pays the energy and shows the aim
// marker, which follows the pointer over the ground; the release drops the meteor from
// 20 units above the marker. The marker stays until 0.2 s after the meteor has landed
// (or gone, 5 seconds after the cast). The plan aims again once the cooldown ends.
#pragma once
#include "common/SceneInstance.h"
#include "spells/AimPlan.h"

class Magic3Plan : public AimPlan {
public:
    static inline SceneInstance<Magic3Plan> _Instance;
    // Height the meteor falls from, and seconds it lives.
    static constexpr float kDropHeight = 20.0f;
    static constexpr float kMeteorSeconds = 5.0f;

    void Awake() override;
    // Refused while not ready or short of energy; else pays and shows a new marker.
    void TestDown();
    // With a marker shown: drops the meteor over it and starts the spell's cooldown.
    void TestUp();
};
