#include "scenes/looks/ShotLook.h"

#include "enemies/EnemyBase.h"
#include "platform/GameObject.h"
#include "scenes/looks/HitFlash.h"
#include "scenes/looks/TurretAim.h"

namespace {
// Each copy is turned about the vertical by this many degrees times its object slot, so
// that bolts and bursts in a row do not look stamped, without drawing from the game's
// random numbers.
constexpr float kTurnPerSlot = 137.5f;
// An instant kill deals 9,999,999; no ordinary hit of any level takes an enemy (at most
// about 130,000 hit points) this far below zero, and an instant kill always does.
constexpr float kInstantKillHp = -1000000.0f;
}  // namespace

void ShotLook::SetTarget(ObjectRef target) {
    target_ = target;
    targetHp_ = TargetHp();
}

void ShotLook::SetTA(ObjectRef turret) {
    if (!turret) return;
    if (auto* aim = turret->GetComponentInChildren<TurretAim>()) aim->AimAt(target_);
}

void ShotLook::LateUpdate() {
    const int hits = HitsSoFar();
    const float hp = TargetHp();
    const bool killed = targetHp_ > 0.0f && hp < kInstantKillHp;
    for (; shown_ < hits; ++shown_) ShowHit(shown_, killed);
    targetHp_ = hp;
}

void ShotLook::ShowHit(int hit, bool killed) {
    const TemplateRef& effect = killed && killEffect ? killEffect : hitEffect;
    if (!effect) return;
    GameObject& copy = Instantiate(effect, HitPoint(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.transform().SetEulerAngles({0.0f, kTurnPerSlot * static_cast<float>(copy.slot().index), 0.0f});
    if (auto* flash = copy.GetComponent<HitFlash>()) flash->SetRadius(EffectRadius(hit));
}

glm::vec3 ShotLook::HitPoint() const { return transform().position(); }

float ShotLook::TargetHp() const {
    const EnemyBase* enemy = target_ ? target_->GetComponent<EnemyBase>() : nullptr;
    return enemy ? enemy->hp : 0.0f;
}
