#include "spells/Magic2.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "battle/My.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "progress/Wallet.h"
#include "sound/Audioman.h"
#include "spells/SpellSupport.h"

Magic2::Magic2() {
    m_CD_0 = 50.0f;
    Expend = 100;
}

void Magic2::Awake() {
    _Instance = this;
    SpellButton::Awake();
}

void Magic2::SetLevelValues(int level) {
    HPMultiplying = prefs::SaturateToInt(LinearAt(level, 1, 19));
    m_CD_0 = 50.0f;
    Expend = LinearAt(level, 5, 95);
}

void Magic2::Start() {
    SpellButton::Start();
    BindClickToCast();
}

void Magic2::SpellCast() {
    if (PayForCast("能量不足")) SpeedAlter();
}

void Magic2::SpeedAlter() {
    float tier = static_cast<float>(prefs::BigCB.Get()) / 100.0f + 1.0f;
    float most = tier * static_cast<float>(prefs::MyHP.Get());
    // A castle raised far by hand has more points than an int holds: the amounts are
    // truncated in the 64-bit range instead of wrapping round to a blow.
    std::int64_t amount = prefs::SaturateToInt64(static_cast<float>(HPMultiplying) * 0.01f * most);
    Debug::Log(std::to_string(amount));
    My* castle = My::_Instance.get();
    if (castle) {
        castle->totalHp = std::trunc(most);
        castle->TakeDamage(static_cast<float>(-amount));
        if (castle->hp >= most) castle->hp = most;
    }
    spells::SpawnEffect(HPEff, glm::vec3(0.0f), castle ? &castle->gameObject() : nullptr, "the heal");
    Audioman::PlayHeard("ZY");
}
