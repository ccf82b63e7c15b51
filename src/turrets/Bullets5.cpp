#include "turrets/Bullets5.h"

#include "platform/Random.h"

namespace {
// The strike falls this long after the start.
constexpr float kStrikeDelay = 0.15f;
// A draw of 0 .. 100 below this also slows the enemy.
constexpr int kSlowBelow = 20;
constexpr float kSlow = 1.0f;
}  // namespace

void Bullets5::Start() {
    Invoke(projectile_detail::kDisBull, kStrikeDelay);
    ProjectileDesign::Start();
}

void Bullets5::DisBull() {
    ReleaseTarget();
    const int roll = Random::Range(0, 101);
    if (target) {
        const Turret5* turret = FiringTurret();
        if (!turret) return;
        if (roll < kSlowBelow) target->BroadcastMessage(projectile_detail::kSpeedAlter, kSlow);
        Hurt(*target, DamageFor(turret->Harm));
        CountHit();
    }
    PlaySound("t4-2");
    RemoveAfterHit();
}
