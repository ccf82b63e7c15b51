// The battle's bootstrap, the first component of a battle scene to act: it has the
// configuration tables loaded on creation, and every frame shows the coin and energy
// counters, cuts the stored energy to its cap and recomputes the damage factor that
// turrets apply. Its DebugSwitch enables the debug log lines of the whole game.
#pragma once
#include <string_view>

#include "battle/SceneInstance.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Text;

class GameManager : public Component {
public:
    static inline SceneInstance<GameManager> _Instance;
    // Factor by which turrets multiply their damage.
    float DamageMultipler = 1.0f;
    Ref<Text> CoinText;
    Ref<Text> EnergyText;
    bool DebugSwitch = false;

    // True while a bootstrap is registered and its DebugSwitch is on.
    static bool DebugOn();
    // Writes an information line only while DebugOn().
    static void DebugLog(std::string_view text);
    static void DebugLogWarning(std::string_view text);
    // The energy cap: integer part of (bigCB / 100 + 1) × baseLimit, in floats.
    static int EnergyCap(int bigCB, int baseLimit);
    // bigCB / 100 + 1 + multiplying / 100, in floats (multiplying: a percentage).
    static float DamageFactor(int bigCB, int multiplying);

    void Awake() override;
    void Update() override;

private:
    void ShowCoins();
    // Cuts the stored energy to the cap and shows "energy/cap".
    void ShowEnergy();
    void RecomputeDamageMultipler();
    void LogFirstT2OnW();
};
