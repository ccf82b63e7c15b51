/*
 * Turns the head and runs the recoil as two separate motions each frame. AimAt only stores the
 * target and sets kick_ to 1; Update then does the moving, with the barrel placed relative to the
 * rest position taken in Awake.
 */
#include "scenes/looks/TurretAim.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

void TurretAim::Awake() {
    if (barrel) barrelRest_ = barrel->transform().localPosition();
}

void TurretAim::AimAt(ObjectRef target) {
    target_ = target;
    kick_ = 1.0f;
}

void TurretAim::Update() {
    Turn();
    RunBackOut();
}

// The heading is worked out in the parent's space, so a turret placed turned still aims right.
void TurretAim::Turn() {
    if (!target_) return;
    Transform& head = transform();
    const glm::vec3 local = head.parent() ? head.parent()->InverseTransformPoint(target_->transform().position())
                                          : target_->transform().position();
    const glm::vec3 away = local - head.localPosition();
    // A target straight above or below gives no heading, so the head keeps the one it has.
    if (away.x * away.x + away.z * away.z < 1e-6f) return;
    const float wanted = glm::degrees(std::atan2(away.x, away.z));
    const float current = head.localEulerAngles().y;
    // The shorter way round: wanted 170 from current -170 is a gap of -20, not 340.
    const float gap = std::remainder(wanted - current, 360.0f);
    const float step = turnSpeed * Time::deltaTime();
    head.SetLocalEulerAngles({0.0f, current + std::clamp(gap, -step, step), 0.0f});
}

void TurretAim::RunBackOut() {
    if (!barrel || kick_ <= 0.0f) return;
    kick_ = std::max(0.0f, kick_ - Time::deltaTime() / recoilSeconds);
    // Eased: the barrel jumps back and slows as it returns.
    const float back = recoilDistance * kick_ * kick_;
    barrel->transform().SetLocalPosition(barrelRest_ - glm::vec3(0.0f, 0.0f, back));
}
