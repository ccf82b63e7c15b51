/*
 * Fires first, then strikes; without a castle only resets the timer.
 */
#include "enemies/ProjectileMeleeEnemy.h"

void ProjectileMeleeEnemy::Attack() {
    if (EnemybulletPrefab && target) FireProjectile(Harm);
    if (target)
        StartMelee();
    else
        timer = attackRateTime;
}
