#include "enemies/Enemy5.h"

#include "names/Tags.h"
#include "platform/GameObject.h"

namespace {
constexpr int kBlowChance = 20;
// The flame blow is this much weaker than the blast.
constexpr float kBlowWeakening = 1.5f;
constexpr float kDeathMoment = 0.8f;
}  // namespace

void Enemy5::Start() {
    EnemyBase::Start();
    if (transform().childCount() > kFlameHolderChild) {
        Transform& holder = transform().GetChild(kFlameHolderChild);
        if (holder.childCount() > 0) FirHuo = &holder.GetChild(0).gameObject();
        if (holder.childCount() > 1) SkillHuo = &holder.GetChild(1).gameObject();
    }
    if (FirHuo) FirHuo->SetActive(false);
    if (SkillHuo) SkillHuo->SetActive(false);
    firShown_ = {FirHuo, false};
    skillShown_ = {SkillHuo, false};
}

void Enemy5::Attack() {
    if (IsSkill1 && SkillRolled(kBlowChance)) {
        if (target) StartMelee();
        return;
    }
    if (!TryStartSkill("Skill1", IsboolSkii1)) timer = attackRateTime;
}

void Enemy5::OnAttack1Clip(float progress) {
    ShowBetween(SkillHuo, skillShown_, progress, 0.4f, 0.63f);
    HitCastleWhenDue(progress, 0.55f, IsboolAtt, static_cast<float>(Harm) - kBlowWeakening);
    ClearStateAfter(progress, "Attack1");
}

void Enemy5::OnSkill1Clip(float progress) {
    ShowBetween(FirHuo, firShown_, progress, 0.2f, 0.8f);
    HitCastleWhenDue(progress, 0.6f, IsboolSkii1, static_cast<float>(Harm));
    ClearStateAfter(progress, "Skill1");
}

void Enemy5::OnDieClip(float progress) {
    gameObject().SetTag(std::string(tags::enemy::kDying));
    SetShown(SkillHuo, skillShown_, false);
    SetShown(FirHuo, firShown_, false);
    if (progress > kDeathMoment) Die();
}

void Enemy5::OnHitWhileDying() { StartDying(); }

// Past `to` the flame ends hidden: it is set once to what it ends as, so it is not
// switched on and off again in every frame after `to`.
void Enemy5::ShowBetween(const ObjectRef& flame, Shown& last, float progress, float from, float to) {
    if (progress > from) SetShown(flame, last, progress <= to);
}

void Enemy5::SetShown(const ObjectRef& flame, Shown& last, bool show) {
    if (last.flame == flame && last.shown == show) return;
    last = {flame, show};
    if (GameObject* object = flame.get()) object->SetActive(show);
}
