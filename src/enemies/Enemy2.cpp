/*
 * Adds a charge and a rage to the basic enemy's frame steps. The charge belongs to walking:
 * ChooseWalkState plays "Skill2", and that clip's handler sets the speed, lands the blow and
 * starts the ordinary attacks. The rage comes from an attack roll or the AttAlter message, and
 * AfterSlowTimer counts it down to EndRage.
 */
#include "enemies/Enemy2.h"

#include "platform/Time.h"

namespace {
constexpr int kRageChance = 10;
constexpr double kRageFactor = 1.1;
// The charge begins this close to the castle, and runs at this speed.
constexpr float kChargeDistance = 6.0f;
constexpr float kChargeSpeed = 6.0f;
constexpr float kChargeRunMoment = 0.3f;
constexpr float kChargeHitMoment = 0.97f;
constexpr float kRageMoment = 0.6f;
}  // namespace

void Enemy2::Start() {
    EnemyBase::Start();
    IsboolSkii1 = true;
    temp = speed;
}

void Enemy2::PrefetchUpdate() {
    EnemyBase::PrefetchUpdate();
    __builtin_prefetch(&AtttimerBool);
}

void Enemy2::ChooseWalkState(float distance) {
    if (!IsSkill1) {
        if (distance < TargetDistance) ReachDestination();
        PlayAnim("Walk", 1.0f);
        return;
    }
    // With the charge the enemy stops without attacking: the charge's end starts the attacks.
    if (distance < TargetDistance) move = false;
    PlayAnim(distance < kChargeDistance ? "Skill2" : "Walk", 1.0f);
}

void Enemy2::Attack() {
    if (IsSkill2 && SkillRolled(kRageChance)) {
        if (TryStartSkill("Skill1", IsboolSkii2)) return;
    }
    PlainAttack();
}

void Enemy2::OnSkill1Clip(float progress) {
    if (progress > kRageMoment && IsboolSkii2) {
        Rage(kRageFactor);
        IsboolSkii2 = false;
    }
    ClearStateAfter(progress, "Skill1");
}

void Enemy2::OnSkill2Clip(float progress) {
    // The charge sets the speed outright, whatever slow is in force.
    if (progress > kChargeRunMoment) speed = kChargeSpeed;
    // The flag limits the charge to one blow, however many frames the clip spends past this
    // moment.
    if (progress <= kChargeHitMoment || !IsboolSkii1) return;
    speed = temp;
    HurtCastle(static_cast<float>(2 * Harm));
    ReachDestination();
    SetBool("Skill2", false);
    IsboolSkii1 = false;
}

void Enemy2::Rage(double factor) {
    AtttimerBool = true;
    // A rage in force only restarts its timer; saving Harm again here would store the raised value
    // as the normal one.
    if (!SetAtt) {
        Atttimer = 0.0f;
        return;
    }
    SetAtt = false;
    Attsd = static_cast<float>(Harm);
    // The fraction is dropped: Harm 15 at factor 1.1 gives 16, and Harm 9 stays 9.
    Harm = static_cast<int>(factor * Harm);
}

void Enemy2::AfterSlowTimer() {
    if (!AtttimerBool) return;
    Atttimer += Time::deltaTime();
    if (Atttimer >= AttattackRateTime) EndRage();
}

void Enemy2::EndRage() {
    Atttimer = 0.0f;
    AtttimerBool = false;
    SetAtt = true;
    Harm = static_cast<int>(Attsd);
}

void Enemy2::AttAlter(float sde) { Rage(static_cast<double>(sde) + 1.0); }

void Enemy2::RestoreAtt(float) { EndRage(); }
