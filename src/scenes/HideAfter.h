// Hides its object a set time after it was shown, in unscaled time, so a message still
// goes away while the game is paused (the win panel sets the time scale to 0).
#pragma once
#include "platform/Component.h"

class HideAfter : public Component {
public:
    float seconds = 2.0f;

    void OnEnable() override { shownFor_ = 0.0f; }
    void Update() override;

private:
    float shownFor_ = 0.0f;
};
