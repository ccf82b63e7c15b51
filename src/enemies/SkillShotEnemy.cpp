#include "enemies/SkillShotEnemy.h"

#include "battle/GameManager.h"
#include "platform/Random.h"

namespace {
constexpr int kSkillChance = 20;
constexpr double kSkillShotFactor = 1.5;
}  // namespace

void SkillShotEnemy::Attack() {
    if (IsSkill1 && Random::Range(1, 101) <= kSkillChance) {
        GameManager::DebugLog("可以放技能");
        TryStartSkill("Skill1", IsboolSkii1);
        return;
    }
    if (target)
        StartMelee();
    else
        timer = attackRateTime;
}

void SkillShotEnemy::OnSkill1Clip(float progress) { SkillShotWhenDue(progress, kSkillShotFactor, IsboolSkii1); }
