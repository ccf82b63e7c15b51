// The frost strike's aiming: a press on the spell's button pays the energy and shows
// the aim marker, which follows the pointer over the ground; the release strikes every
// enemy inside the marker (slow first, then damage), leaves the frost effect there and
// removes the marker. The plan aims again once the cooldown ends.
#pragma once
#include "common/SceneInstance.h"
#include "spells/AimPlan.h"

class Magic4;

class Magic4Plan : public AimPlan {
public:
    static inline SceneInstance<Magic4Plan> _Instance;
    // Height of the frost effect over the ground.
    static constexpr float kFrostHeight = 1.0f;

    void Awake() override;
    // Refused while not ready or short of energy; else pays and shows a new marker.
    void TestDown();
    // With a marker shown: strikes the enemies inside it and starts the spell's cooldown.
    void TestUp();

private:
    void Strike(const Magic4& spell);
};
