// The design of the two spear throwers (Enemy4, Enemy6): blows, and with the skill a
// skill shot (Harm × 1.5) on a fifth of the attacks.
#pragma once
#include "enemies/EnemyBase.h"

class SkillShotEnemy : public EnemyBase {
public:
    // A skill shot is pending in the running "Skill1" animation.
    bool IsboolSkii1 = false;
    std::array<ObjectRef, 3>& Color = looks_;
    // Has the skill shot.
    bool IsSkill1 = false;

    void Attack() override;

protected:
    void OnSkill1Clip(float progress) override;
};
