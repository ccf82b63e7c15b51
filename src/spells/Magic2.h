// The second spell: for energy, the castle gets back (level + 19) % of its maximum
// hit points at once, never past that maximum; then the spell cools down for 50
// seconds. The amounts are worked out in single precision and truncated, so level 1
// heals 1009 of a 5050-point castle.
#pragma once
#include "common/SceneInstance.h"
#include "platform/Template.h"
#include "spells/SpellButton.h"

class Magic2 : public SpellButton {
public:
    static inline SceneInstance<Magic2> _Instance;
    static constexpr int kPriceBase = 600;
    // Heal in percent of the castle's maximum.
    int HPMultiplying = 0;
    // Shown at the castle when it heals; the copy removes itself.
    TemplateRef HPEff;

    Magic2();
    void Awake() override;
    void Start() override;

    // On click: refused while cooling or short of energy; else pays and heals.
    void SpellCast() override;
    // Heals the castle.
    void SpeedAlter();

protected:
    prefs::IntKey LevelKey() const override { return prefs::MagicLV[1]; }
    int PriceBase() const override { return kPriceBase; }
    void SetLevelValues(int level) override;
};
