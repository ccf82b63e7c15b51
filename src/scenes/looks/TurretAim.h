// The part of a turret model that turns, about the vertical axis, towards the enemy the
// turret fired at last, follows it while it lives and holds its heading once it is gone;
// each shot also kicks the barrel back a little. Looks only: the turret and its
// projectiles never read it, and projectiles start from the turret's fire position,
// which stays on the turning axis. The projectiles' look (ShotLook) reports each shot.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

class TurretAim : public Component {
public:
    // Degrees per second; fast enough that the head faces the target while the shot flies.
    float turnSpeed = 540.0f;
    // The child kicked back along the head's -Z on a shot (empty: no kick), how far, and
    // how many seconds it takes to run back out.
    ObjectRef barrel;
    float recoilDistance = 0.3f;
    float recoilSeconds = 0.3f;

    // A shot at `target` has just been fired.
    void AimAt(ObjectRef target);

    void Awake() override;
    void Update() override;

private:
    void Turn();
    void RunBackOut();

    ObjectRef target_;
    glm::vec3 barrelRest_{0.0f};
    float kick_ = 0.0f;  // 1 right after a shot, down to 0
};
