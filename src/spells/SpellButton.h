// The design the four spell buttons share: a level bought with coins, an energy cost,
// and a cooldown shown on the button by an overlay (its first child) filled in
// proportion to the time left and a countdown (the text in its second child).
// Magic1 .. Magic4 derive from it and add what their spell does.
//
// A spell reads its stored level on creation and sets its level values then and after
// each upgrade. Nothing of a cooldown is stored: a new battle starts with every spell
// ready.
//
// A stored level can be pushed far by a long game or a hand edit, so prices and costs
// are worked out as 64-bit values: one outside 0 .. INT_MAX can never be paid. The boost
// and the heal of a level stop at the int limits, its damage at 0 and INT_MAX.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "progress/PrefKeys.h"

class Image;
class Text;

class SpellButton : public Component {
public:
    // Seconds of cooldown left; back at m_CD_0 once the spell is ready again.
    float m_CD_Left = 0.0f;
    // True while cooling down.
    bool CD_Trigger = false;
    Ref<Image> m_Masks;
    Ref<Text> m_Texts;
    float m_CD_0 = 0.0f;
    // Energy a cast costs; beyond INT_MAX (or below 0) no cast is ever paid.
    std::int64_t Expend = 0;

    // trunc(level × 1.2 × priceBase), in double precision from left to right.
    static std::int64_t PriceAt(int level, int priceBase);
    // perLevel × level + base, without wrapping.
    static std::int64_t LinearAt(int level, int perLevel, int base) {
        return static_cast<std::int64_t>(perLevel) * level + base;
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    // The stored level (1 when none is stored).
    int Level() const;
    // Coins the next level costs, as the spell card shows and Upgrades charges.
    std::int64_t UpgradePrice() const;
    // Buys the next level: false, with nothing changed, when the coins are short or the
    // price is one no purse can pay.
    bool Upgrades();
    // The cast of the spell (what a click or the aiming ends in).
    virtual void SpellCast() = 0;

protected:
    virtual prefs::IntKey LevelKey() const = 0;
    virtual int PriceBase() const = 0;
    // Sets the values of `level` (damage or boost, m_CD_0, Expend).
    virtual void SetLevelValues(int level) = 0;
    // The cooldown has just run out.
    virtual void OnCooldownOver() {}

    // Overlay full, countdown shown, CD_Trigger set.
    void StartCooldown();
    // Makes a click on the button the spell's cast (every other listener is removed).
    void BindClickToCast();
    // The checks and the payment of a cast on click: refused while cooling or short of
    // energy (`lowEnergyLog` is the debug line then); else the energy is paid and the
    // cooldown starts.
    bool PayForCast(std::string_view lowEnergyLog);

private:
    void CountDown();
};
