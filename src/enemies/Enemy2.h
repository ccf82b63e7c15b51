// The charging and raging enemy. With the charge it runs in on the last 6 units
// ("Skill2", at speed 6) and lands a double blow before its ordinary attacks; with
// the rage, on a tenth of its attacks it plays "Skill1" and raises its damage by 10 %
// for AttattackRateTime seconds (a rage in force is prolonged, not raised again).
#pragma once
#include "enemies/EnemyBase.h"
#include "names/Messages.h"

class Enemy2 : public EnemyBase {
public:
    // The charge is still available (set on start).
    bool IsboolSkii1 = false;
    // A rage is pending in the running "Skill1" animation.
    bool IsboolSkii2 = false;
    float AttattackRateTime = 2.0f;
    float Atttimer = 0.0f;
    // Harm before the rage.
    float Attsd = 0.0f;
    bool AtttimerBool = false;
    // True while no rage is in force.
    bool SetAtt = true;
    std::array<ObjectRef, 3>& Colors = looks_;
    // Walking speed saved on start, given back after the charge.
    float temp = 0.0f;
    // Has the charge / has the rage.
    bool IsSkill1 = false;
    bool IsSkill2 = false;

    void Start() override;
    // Also asks for the rage timer's flag, which every update reads.
    void PrefetchUpdate() override;
    void Attack() override;
    // Rages by `sde` (a fraction of Harm), or prolongs a rage in force.
    void AttAlter(float sde);
    // Ends a rage at once; the argument is not used.
    void RestoreAtt(float sd);

    MESSAGE_HANDLERS_EXTEND(EnemyBase, ON_NAMED_MESSAGE(messages::enemy, Enemy2, AttAlter),
                            ON_NAMED_MESSAGE(messages::enemy, Enemy2, RestoreAtt))

protected:
    const char* DeathSound() const override { return "lang"; }
    float MeleeHitMoment() const override { return 0.45f; }
    void ChooseWalkState(float distance) override;
    void AfterSlowTimer() override;
    void OnSkill1Clip(float progress) override;
    void OnSkill2Clip(float progress) override;

private:
    void Rage(double factor);
    void EndRage();
};
