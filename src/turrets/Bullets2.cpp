#include "turrets/Bullets2.h"

void Bullets2::PrepareFlight() { SizeBlast(Turret2::_Instance.values().BlowRange); }

void Bullets2::DisBull() {
    // Done before the turret check, so the target's tag is restored even when no damage follows.
    ReleaseTarget();
    const Turret2* turret = FiringTurret();
    if (!turret) return;
    HurtCollected(DamageFor(turret->Harm), [](GameObject&) {});
    CountHit();
    PlaySound("t2-2");
    RemoveAfterHit();
}
