// The archer: with its skill it stops 7 units from the castle and fires a skill shot
// (Harm × 1.1) on every attack, without it it strikes blows. Its slows last 3 s, and
// the test key slows it instead of hurting it.
#pragma once
#include "enemies/EnemyBase.h"

class Enemy3 : public EnemyBase {
public:
    // How far from the castle it keeps when it shoots.
    static constexpr float kShootingDistance = 7.0f;
    // A skill shot is pending in the running "Skill1" animation.
    bool IsboolSkii1 = false;
    std::array<ObjectRef, 3>& Color = looks_;
    // Has the skill shot.
    bool IsSkill1 = false;

    Enemy3() { SpeedattackRateTime = 3.0f; }
    void Attack() override;

protected:
    const char* DeathSound() const override { return "She"; }
    float MeleeHitMoment() const override { return 0.45f; }
    float StopDistance() const override;
    void TestKey() override { SpeedAlter(0.3f); }
    bool LogsDamageNumberPlacement() const override { return true; }
    void OnSkill1Clip(float progress) override;
};
