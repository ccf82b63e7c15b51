#include "turrets/Bullets3.h"

void Bullets3::PrepareFlight() { SizeBlast(Turret3::_Instance.values().BlowRanger); }

void Bullets3::DisBull() {
    ReleaseTarget();
    const Turret3* turret = FiringTurret();
    if (!turret) return;
    const float slow = turret->Setspeed;
    // The damage is computed once for the whole volley; each enemy gets its slow right after its
    // own damage, once per entry.
    HurtCollected(DamageFor(turret->Harm),
                  [slow](GameObject& enemy) { enemy.BroadcastMessage(projectile_detail::kSpeedAlter, slow); });
    CountHit();
    PlaySound("t3-2");
    RemoveAfterHit();
}
