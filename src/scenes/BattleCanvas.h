// The battle's interface canvas "Canvasui": the level label with its boss image, the
// coin and energy counters, the win panel, the game-over panel with its countdown, the
// message panel and the boss banner. UIManager sits on the canvas and owns the panels.
#pragma once

class GameObject;
class Text;

// What the battle's managers are wired to.
struct BattleCanvas {
    GameObject* canvas = nullptr;
    Text* levelLabel = nullptr;
    Text* coinCounter = nullptr;
    Text* energyCounter = nullptr;
    GameObject* winPanel = nullptr;
};

BattleCanvas BuildBattleCanvas();
