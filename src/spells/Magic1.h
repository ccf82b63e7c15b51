// The first spell: for energy, every turret's damage rises by (level + 29) % for 10
// seconds while a glow surrounds the castle; then the spell cools down for 30 seconds.
// A new cast while a boost runs restarts its 10 seconds; boosts never stack.
// GameManager adds `Multiplying` to the damage factor of the turrets every frame.
#pragma once
#include "common/SceneInstance.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "spells/SpellButton.h"

class Magic1 : public SpellButton {
public:
    static inline SceneInstance<Magic1> _Instance;
    static constexpr int kPriceBase = 300;
    // Seconds a boost lasts.
    float SpeedattackRateTime = 10.0f;
    // Seconds the current boost has run.
    float Speedtimer = 0.0f;
    bool SpeedtimerBool = false;
    // True while no boost is applied.
    bool Setspeed = true;
    // Boost of this level in percent.
    int MagicMultiplying = 0;
    // Boost in effect now in percent (0 when none).
    int Multiplying = 0;
    // Shown around the castle while a boost runs.
    TemplateRef GWEff;
    ObjectRef eff;

    Magic1();
    void Awake() override;
    void Start() override;
    void Update() override;

    // On click: refused while cooling or short of energy; else pays and boosts.
    void SpellCast() override;
    // Starts the boost, or restarts the running one.
    void SpeedAlter();
    // Ends the boost and removes its glow.
    void RestoreSpeed();

protected:
    prefs::IntKey LevelKey() const override { return prefs::MagicLV[0]; }
    int PriceBase() const override { return kPriceBase; }
    void SetLevelValues(int level) override;

private:
    void RunBoostTimer();
};
