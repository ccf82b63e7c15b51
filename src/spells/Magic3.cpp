/*
 * Forwards press and release to Magic3Plan, which does the aiming, and keeps the level values and
 * the cooldown. When the cooldown ends it sets the plan's keydown, without which AimPlan neither
 * follows the pointer nor accepts a press.
 */
#include "spells/Magic3.h"

#include "spells/Magic3Plan.h"
#include "spells/SpellSupport.h"

Magic3::Magic3() {
    m_CD_0 = 20.0f;
    Expend = 80;
}

void Magic3::Awake() {
    _Instance = this;
    SpellButton::Awake();
}

void Magic3::SetLevelValues(int level) {
    Magic3Harm = spells::DamageAt(level, 50, 450);
    m_CD_0 = 20.0f;
    Expend = LinearAt(level, 8, 72);
}

void Magic3::OnPointerDown(PointerEventData&) {
    spells::SetFieldAttention(false);
    if (Magic3Plan* plan = Magic3Plan::_Instance.get()) plan->TestDown();
}

void Magic3::OnPointerUp(PointerEventData&) {
    // Given back on every release, because a refused press has taken it too.
    spells::SetFieldAttention(true);
    if (Magic3Plan* plan = Magic3Plan::_Instance.get()) plan->TestUp();
}

void Magic3::SpellCast() {
    if (!CD_Trigger) StartCooldown();
}

void Magic3::OnCooldownOver() {
    if (Magic3Plan* plan = Magic3Plan::_Instance.get()) plan->keydown = true;
}
