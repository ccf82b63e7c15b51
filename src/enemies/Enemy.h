// The basic enemy: a blow ("Attack1", Harm) or a projectile on every attack, and on a
// fifth of the attacks, when it has them, one of two skills: "Skill1" (double damage)
// or "Skill3" (triple damage).
#pragma once
#include "enemies/EnemyBase.h"

class Enemy : public EnemyBase {
public:
    bool Diebool = false;
    // A skill hit is pending in the running "Skill1" / "Skill3" animation.
    bool IsboolSkii1 = false;
    bool IsboolSkii3 = false;
    // Has skill 1 ("Skill1", double damage) / skill 2 ("Skill3", triple damage).
    bool IsSkill1 = false;
    bool IsSkill2 = false;
    std::array<ObjectRef, 3>& Colors = looks_;

    void Attack() override;

protected:
    const char* DeathSound() const override { return "st"; }
    float MeleeHitMoment() const override { return 0.5f; }
    void StartDying() override;
    void OnSkill1Clip(float progress) override;
    void OnSkill3Clip(float progress) override;

private:
    // Tries the skill the roll chose first, then the other one.
    bool TrySkills(bool skill2First);
    bool TrySkill1();
    bool TrySkill3();
};
