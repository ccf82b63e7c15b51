// The fourth spell's button: pressing it pays the energy and shows the aim marker
// (Magic4Plan), releasing it strikes every enemy in the marker at once with frost: a
// slow of 0.5, then 50 × level + 150 damage; then the spell cools down for 50 seconds.
// A press takes the field's attention (AndroidTouch::UIBool) until the release.
//
// Its upgrade price is trunc(level × 1.2 × 600), on the spell card and at the purchase
// alike: the price the player actually pays.
#pragma once
#include "common/SceneInstance.h"
#include "spells/SpellButton.h"

class Magic4 : public SpellButton {
public:
    static inline SceneInstance<Magic4> _Instance;
    static constexpr int kPriceBase = 600;
    // Damage of the frost to each enemy in its area.
    int Magic4Harm = 200;
    // Speed the frost takes off each enemy it hits.
    float Magic4Speed = 0.5f;

    Magic4();
    void Awake() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    // Starts the cooldown unless it runs already; the plan has paid the energy.
    void SpellCast() override;

protected:
    prefs::IntKey LevelKey() const override { return prefs::MagicLV[3]; }
    int PriceBase() const override { return kPriceBase; }
    void SetLevelValues(int level) override;
    // The plan may aim again.
    void OnCooldownOver() override;
};
