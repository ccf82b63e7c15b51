// The third spell's button: pressing it pays the energy and shows the aim marker
// (Magic3Plan), releasing it calls down the meteor, which deals 50 × level + 450 to
// every enemy in the marker when it lands; then the spell cools down for 20 seconds.
// A press on the button takes the field's attention (AndroidTouch::UIBool) until the
// release, so aiming with a finger never pans the camera.
#pragma once
#include "common/SceneInstance.h"
#include "spells/SpellButton.h"

class Magic3 : public SpellButton {
public:
    static inline SceneInstance<Magic3> _Instance;
    static constexpr int kPriceBase = 800;
    // Damage of the meteor to each enemy in its area.
    int Magic3Harm = 500;

    Magic3();
    void Awake() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    // Starts the cooldown unless it runs already; the plan has paid the energy.
    void SpellCast() override;

protected:
    prefs::IntKey LevelKey() const override { return prefs::MagicLV[2]; }
    int PriceBase() const override { return kPriceBase; }
    void SetLevelValues(int level) override;
    // The plan may aim again.
    void OnCooldownOver() override;
};
