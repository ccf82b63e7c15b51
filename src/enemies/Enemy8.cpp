/*
 * Chooses the death effect by IsSkill1; with that set but no template, nothing is spawned.
 */
#include "enemies/Enemy8.h"

#include "platform/GameObject.h"

void Enemy8::SpawnDeathEffect() {
    if (!IsSkill1) {
        ProjectileMeleeEnemy::SpawnDeathEffect();
        return;
    }
    if (SkillexplosionEffect) Instantiate(SkillexplosionEffect, transform().position(), transform().rotation());
}
