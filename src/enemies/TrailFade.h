// A trail left behind by a projectile: once its projectile lets go of it (it has no
// parent any more), it stops emitting and removes itself when its last particles fade.
#pragma once
#include "platform/Component.h"

class TrailFade : public Component {
public:
    void Update() override;

private:
    bool fading_ = false;
};
