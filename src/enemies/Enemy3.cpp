/*
 * Chooses by IsSkill1 between shot and blow, and the stopping distance with it. Attack only starts
 * the clip; the shot leaves later, when OnSkill1Clip finds it due.
 */
#include "enemies/Enemy3.h"

#include "battle/GameManager.h"

namespace {
constexpr double kSkillShotFactor = 1.1;
}  // namespace

float Enemy3::StopDistance() const { return IsSkill1 ? kShootingDistance : TargetDistance; }

void Enemy3::Attack() {
    if (!target) {
        timer = attackRateTime;
        return;
    }
    if (!IsSkill1) {
        StartMelee();
        return;
    }
    GameManager::DebugLog("可以放技能");
    TryStartSkill("Skill1", IsboolSkii1);
}

void Enemy3::OnSkill1Clip(float progress) { SkillShotWhenDue(progress, kSkillShotFactor, IsboolSkii1); }
