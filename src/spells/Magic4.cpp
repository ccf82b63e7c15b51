/*
 * Connects the button to Magic4Plan: the press and release go to the plan, which calls back
 * SpellCast to start the cooldown. The end of the cooldown then reopens aiming.
 */
#include "spells/Magic4.h"

#include "spells/Magic4Plan.h"
#include "spells/SpellSupport.h"

Magic4::Magic4() {
    m_CD_0 = 50.0f;
    Expend = 80;
}

void Magic4::Awake() {
    _Instance = this;
    SpellButton::Awake();
}

void Magic4::SetLevelValues(int level) {
    Magic4Harm = spells::DamageAt(level, 50, 150);
    m_CD_0 = 50.0f;
    // Replaces the constructor's 80 as soon as Awake runs: level 1 costs 5 + 55 = 60.
    Expend = LinearAt(level, 5, 55);
}

void Magic4::OnPointerDown(PointerEventData&) {
    spells::SetFieldAttention(false);
    if (Magic4Plan* plan = Magic4Plan::_Instance.get()) plan->TestDown();
}

void Magic4::OnPointerUp(PointerEventData&) {
    spells::SetFieldAttention(true);
    if (Magic4Plan* plan = Magic4Plan::_Instance.get()) plan->TestUp();
}

void Magic4::SpellCast() {
    if (!CD_Trigger) StartCooldown();
}

void Magic4::OnCooldownOver() {
    if (Magic4Plan* plan = Magic4Plan::_Instance.get()) plan->keydown = true;
}
