// A decoration for effect and turret templates: spins its object about the world's
// vertical axis by `Speed` degrees per second of scaled time (still while time stands).
#pragma once
#include "platform/Component.h"

class SphereTR : public Component {
public:
    // Degrees per second; negative spins the other way.
    float Speed = 0.0f;

    void Update() override;
};
