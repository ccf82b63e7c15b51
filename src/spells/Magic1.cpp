/*
 * Runs two independent timers: the cooldown in SpellButton and the boost here. A click pays and
 * starts the cooldown through PayForCast, then SpeedAlter publishes the percentage in Multiplying
 * until RunBoostTimer ends it. Setspeed and SpeedtimerBool are opposites and must change together.
 */
#include "spells/Magic1.h"

#include "battle/My.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "progress/Wallet.h"
#include "sound/Audioman.h"
#include "spells/SpellSupport.h"

Magic1::Magic1() {
    m_CD_0 = 30.0f;
    Expend = 50;
}

void Magic1::Awake() {
    _Instance = this;
    SpellButton::Awake();
}

void Magic1::SetLevelValues(int level) {
    // At level 1 this is 1 + 29 = 30 percent, and the cost below is 2 + 48 = 50.
    MagicMultiplying = prefs::SaturateToInt(LinearAt(level, 1, 29));
    m_CD_0 = 30.0f;
    Expend = LinearAt(level, 2, 48);
}

void Magic1::Start() {
    SpellButton::Start();
    BindClickToCast();
}

void Magic1::Update() {
    SpellButton::Update();
    if (SpeedtimerBool) RunBoostTimer();
}

void Magic1::RunBoostTimer() {
    Speedtimer += Time::deltaTime();
    if (Speedtimer >= SpeedattackRateTime) RestoreSpeed();
}

void Magic1::SpellCast() {
    if (PayForCast(texts::message::kMpLow.english)) SpeedAlter();
}

void Magic1::SpeedAlter() {
    SpeedtimerBool = true;
    // A fresh boost copies the level's percentage, its timer being zero already. A recast only
    // rewinds the timer, so an upgrade made during a boost does not change the running one.
    if (Setspeed) {
        Setspeed = false;
        Multiplying = MagicMultiplying;
    } else {
        Speedtimer = 0.0f;
    }
    // A restarted boost keeps one glow: the copy of the boost it replaces would
    // otherwise stay around the castle for the rest of the battle.
    Destroy(eff.get());
    My* castle = My::_Instance.get();
    eff = spells::SpawnEffect(GWEff, glm::vec3(0.0f), castle ? &castle->gameObject() : nullptr, "the boost glow");
    Audioman::PlayHeard("Xl");
}

void Magic1::RestoreSpeed() {
    Multiplying = 0;
    Speedtimer = 0.0f;
    SpeedtimerBool = false;
    Setspeed = true;
    Destroy(eff.get());
}
