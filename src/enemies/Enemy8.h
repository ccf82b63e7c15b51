// A soldier with a second death effect: with IsSkill1 its death leaves
// SkillexplosionEffect where it stood instead of the ordinary effect.
#pragma once
#include "enemies/ProjectileMeleeEnemy.h"

class Enemy8 final : public ProjectileMeleeEnemy {
public:
    TemplateRef SkillexplosionEffect;
    // Use the second death effect.
    bool IsSkill1 = false;

protected:
    void SpawnDeathEffect() override;
};
