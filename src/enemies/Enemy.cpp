/*
 * Starts a skill or a plain attack when the attack timer fires, while the damage follows later:
 * starting a skill sets its pending flag, and the clip handlers deal the hit and clear it.
 */
#include "enemies/Enemy.h"

#include "battle/GameManager.h"
#include "platform/Random.h"

namespace {
// Percent of attacks on which an enemy with skills uses one.
constexpr int kSkillChance = 20;
}  // namespace

void Enemy::Attack() {
    if ((IsSkill1 || IsSkill2) && SkillRolled(kSkillChance)) {
        const bool skill2First = Random::Range(1, 3) == 2;
        GameManager::DebugLog(skill2First ? "放一技能" : "放二技能");
        if (TrySkills(skill2First)) return;
    }
    PlainAttack();
}

bool Enemy::TrySkills(bool skill2First) {
    // The second skill is tried when the first is not owned or cannot start. If both fail, Attack
    // falls back to PlainAttack.
    if (skill2First) return TrySkill3() || TrySkill1();
    return TrySkill1() || TrySkill3();
}

bool Enemy::TrySkill1() { return IsSkill1 && TryStartSkill("Skill1", IsboolSkii1); }

bool Enemy::TrySkill3() { return IsSkill2 && TryStartSkill("Skill3", IsboolSkii3); }

void Enemy::StartDying() {
    EnemyBase::StartDying();
    Diebool = true;
}

void Enemy::OnSkill1Clip(float progress) {
    HitCastleWhenDue(progress, 0.6f, IsboolSkii1, static_cast<float>(2 * Harm));
    ClearStateAfter(progress, "Skill1");
}

void Enemy::OnSkill3Clip(float progress) {
    HitCastleWhenDue(progress, 0.6f, IsboolSkii3, static_cast<float>(3 * Harm));
    ClearStateAfter(progress, "Skill3");
}
