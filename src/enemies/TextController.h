// Moves a floating damage number up its own up axis and removes it after half a second.
#pragma once
#include "platform/Component.h"

class TextController : public Component {
public:
    // Rising speed in units per second.
    float speed = 60.0f;

    void Start() override;
    void Update() override;
};
