// The battle's interface canvas "Canvasui": the level label with its boss image and,
// under it, the forecast of what is coming, the coin and energy counters, the menu
// button, the shop bar with UPickup, the spell bar, the turret information and
// purchase panels, the main menu, the win panel, the game-over panel with its
// countdown, the message panel (it hides itself after 2 s or on a click) and the boss
// banner, drawn in that order. UIManager sits on the canvas and owns the panels;
// Escape closes the top-most open one.
#pragma once
#include <vector>

#include "platform/Ref.h"

class GameObject;
class Text;
class UPickup;

// What the battle's managers are wired to.
struct BattleCanvas {
    GameObject* canvas = nullptr;
    Text* levelLabel = nullptr;
    Text* coinCounter = nullptr;
    Text* energyCounter = nullptr;
    GameObject* winPanel = nullptr;
    UPickup* pickup = nullptr;
};

// `mounts`: where the turret of a card on cell i stands.
BattleCanvas BuildBattleCanvas(const std::vector<ObjectRef>& mounts);
