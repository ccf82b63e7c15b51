// The fire caster: its attacks are mostly "Skill1" (a fire blast, Harm) with a flame
// shown on it, and with its skill a fifth of them are "Attack1" (a weaker flame blow,
// Harm − 1.5). Its two flames are the children 0 and 1 of its child 21. It dies at
// 0.8 of its death clip, and a hit while dying repeats the death steps.
#pragma once
#include "enemies/EnemyBase.h"

class Enemy5 : public EnemyBase {
public:
    // Index of the child that holds the two flame effects.
    static constexpr int kFlameHolderChild = 21;

    bool IsboolSkii1 = false;
    std::array<ObjectRef, 3>& Color = looks_;
    bool IsSkill1 = false;
    // Flame of the "Skill1" blast and flame of the "Attack1" blow, taken on start.
    ObjectRef FirHuo;
    ObjectRef SkillHuo;

    void Start() override;
    void Attack() override;

protected:
    void OnAttack1Clip(float progress) override;
    void OnSkill1Clip(float progress) override;
    void OnDieClip(float progress) override;
    void OnHitWhileDying() override;

private:
    // Only this enemy shows and hides its flames, so what it set last is what a flame
    // shows, and one already so is not looked up again in every frame of a clip. A flame
    // put in place of another is set whatever it shows.
    struct Shown {
        ObjectRef flame;
        bool shown = false;
    };
    // Shows `flame` while `progress` lies between `from` and `to`.
    static void ShowBetween(const ObjectRef& flame, Shown& last, float progress, float from, float to);
    static void SetShown(const ObjectRef& flame, Shown& last, bool show);

    Shown firShown_;
    Shown skillShown_;
};
