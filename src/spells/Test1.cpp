/*
 * Passes the button's events to Test and times the pause between its casts. The cycle runs through
 * both classes: a release makes Test call SpellCast for group 0, Update counts that group down,
 * and the end of the count sets keydown on Test so that the next press can aim.
 */
#include "spells/Test1.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "spells/CooldownView.h"
#include "spells/Test.h"

void Test1::Awake() { _Instance = this; }

void Test1::Start() {
    CD_Trigger[0] = false;
    m_CD_Left[0] = m_CD_0;
    m_Masks[0] = cooldown_view::OverlayOf(gameObject());
    m_Texts[0] = cooldown_view::CountdownOf(gameObject());
    cooldown_view::Hide(m_Masks[0], m_Texts[0]);
}

void Test1::Update() {
    if (CD_Trigger[0]) CountDown();
}

void Test1::CountDown() {
    m_CD_Left[0] -= Time::deltaTime();
    cooldown_view::Write(m_Masks[0], m_Texts[0], m_CD_Left[0], m_CD_0);
    if (m_CD_Left[0] >= 0.0f) return;
    CD_Trigger[0] = false;
    m_CD_Left[0] = m_CD_0;
    cooldown_view::Hide(m_Masks[0], m_Texts[0]);
    if (Test* aim = Test::_Instance.get()) aim->keydown = true;
}

void Test1::SpellCast(int, int groupindex) {
    // Tested before the conversion to size_t, which would turn a negative index into a huge one.
    if (groupindex < 0 || groupindex >= kGroups) return;
    auto group = static_cast<size_t>(groupindex);
    // A group already cooling keeps its time left, so a repeated call does not prolong it.
    if (CD_Trigger[group]) return;
    CD_Trigger[group] = true;
    cooldown_view::Show(m_Masks[group], m_Texts[group]);
}

void Test1::OnPointerDown(PointerEventData&) {
    if (Test* aim = Test::_Instance.get()) aim->TestDown();
}

void Test1::OnPointerUp(PointerEventData&) {
    if (Test* aim = Test::_Instance.get()) aim->TestUp();
}
