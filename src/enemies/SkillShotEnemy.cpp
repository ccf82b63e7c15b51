/*
 * A won roll replaces the blow with the skill clip, whose progress later releases the shot.
 */
#include "enemies/SkillShotEnemy.h"

namespace {
constexpr int kSkillChance = 20;
// With a Harm of 20 the shot carries 30.
constexpr double kSkillShotFactor = 1.5;
}  // namespace

void SkillShotEnemy::Attack() {
    if (IsSkill1 && SkillRolled(kSkillChance)) {
        TryStartSkill("Skill1", IsboolSkii1);
        return;
    }
    if (target)
        StartMelee();
    else
        timer = attackRateTime;
}

void SkillShotEnemy::OnSkill1Clip(float progress) { SkillShotWhenDue(progress, kSkillShotFactor, IsboolSkii1); }
