// What the turret on the information panel does: its kills, the damage it dealt in this
// battle and its damage per second over the last 10 game seconds, kept up to date while
// the panel is open; and while the pointer is on the panel's upgrade button, its range
// ring shows the next level's range. It only looks: the numbers come from BattleStats,
// the turret from UPickup's selection. It sits on the panel, so it runs only while the
// panel shows.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;
class Text;

// Whole numbers as they are up to 9999, then in thousands ("12.3k", "456k"), millions
// and billions; below 10000 with `decimals` places.
std::string StatAmount(double value, int decimals = 0);

class TurretInsight : public Component {
public:
    Ref<Text> kills;
    Ref<Text> dealt;
    Ref<Text> dps;
    // The button whose hover previews the next level's range.
    ObjectRef upgrade;

    void Update() override;
    // The ring the preview grew goes back to the turret's range.
    void OnDisable() override { Preview(nullptr, 0.0f); }

    // The range of `turret` at its next level; 0 at its last level or for a name of no kind.
    static float NextLevelRange(const GameObject& turret);

private:
    void ShowStats(const GameObject* turret);
    bool PointerOnUpgrade() const;
    // Gives the ring of `turret` the preview radius `radius` (0: none), ending the one before.
    void Preview(GameObject* turret, float radius);

    ObjectRef previewed_;
};
