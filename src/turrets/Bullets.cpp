/*
 * With its target already gone, the shell deals no damage but still sounds and removes itself.
 */
#include "turrets/Bullets.h"

void Bullets::DisBull() {
    if (target) GameManager::DebugLog(target->name());
    if (target) {
        ReleaseTarget();
        const Turret* turret = FiringTurret();
        if (!turret) return;
        Hurt(*target, DamageFor(turret->Harm));
        CountHit();
    }
    PlaySound("t1-2");
    RemoveAfterHit();
}
