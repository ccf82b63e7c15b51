// The prototype of the aimed spells: a press on its button (Test1) shows an aim marker
// that follows the pointer over the ground, the release drops the effect from 20 units
// above it and removes the marker. It costs nothing, deals nothing and has no level;
// Test1 lets it aim again 5 seconds later. A second press before the release leaves
// the first marker where it is.
#pragma once
#include "common/SceneInstance.h"
#include "spells/AimPlan.h"

class Test : public AimPlan {
public:
    static inline SceneInstance<Test> _Instance;
    static constexpr float kDropHeight = 20.0f;
    static constexpr float kEffectSeconds = 5.0f;

    void Awake() override;
    void TestDown();
    void TestUp();
};
