// What the autoplay player sees of the battle screen when it stops to think: the
// counters, the panels that are open and the prices and levels they show, the cells of
// the shop bar with their cards, the spell buttons, and the enemies where they stand on
// the field and where they are drawn. Everything is read from the objects on screen
// (active objects only, so a hidden panel shows nothing) and from the run's report
// fields; nothing here calls into the game's classes.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

class Engine;

namespace autoplay {

inline constexpr int kCells = 16;
inline constexpr int kTurretKinds = 6;
inline constexpr int kSpells = 4;

struct CellSight {
    bool unlocked = false;  // tagged "UCell"
    int kind = 0;           // the card lying in it (1..6), 0 when the cell is free
    int level = 0;          // the card's level text ("lv3")
};

struct SpellSight {
    bool ready = false;  // the button shows no cooldown overlay
    int cost = 0;        // the energy shown under the button
};

struct EnemySight {
    glm::vec3 ground{0.0f};  // where it stands on the field
    glm::vec2 screen{0.0f};  // where it is drawn, in screen pixels
    bool onScreen = false;
};

// The prices and levels the main menu shows on its open page; none while it is closed.
struct MenuSight {
    std::string page;  // "Castle", "Magic", "Turrets" or "" while the menu is closed
    std::optional<int> tierPrice, wallsPrice, slotsPrice, energyPrice;
    std::vector<int> tierNeeds;  // the tier's requirements: slot level, walls level, energy level
    int slotsLevel = 0, wallsLevel = 0, energyLevel = 0;
    std::array<std::optional<int>, kSpells> spellPrices{};
};

struct Sight {
    std::string scene;
    int coins = 0;
    int energy = 0;
    std::optional<int> level;
    double castleHp = 0.0;
    double castleTotalHp = 0.0;

    bool tutorialStartShown = false;  // the tutorial's way into the game
    bool winShown = false;
    bool winVideoTicked = false;
    bool overShown = false;
    float overClock = 0.0f;  // the part of the game-over countdown's clock still drawn
    bool messageShown = false;
    bool purchaseShown = false;
    bool infoShown = false;
    bool sellConfirmShown = false;
    std::array<std::optional<int>, kTurretKinds> purchasePrices{};  // while the purchase panel is open
    std::optional<int> upgradePrice;                                 // while the information panel is open
    MenuSight menu;

    std::array<CellSight, kCells> cells{};
    std::array<SpellSight, kSpells> spells{};
    std::vector<EnemySight> enemies;

    bool AnyPanelShown() const {
        return winShown || overShown || messageShown || purchaseShown || infoShown || sellConfirmShown ||
               !menu.page.empty();
    }
};

// Reads the screen of the running scene.
Sight Look(Engine& engine);

// A number field of the run's report (see RunReport.h), none while it reads null.
std::optional<double> ReportNumber(Engine& engine, std::string_view name);
// "true" fields of the report.
bool ReportFlag(Engine& engine, std::string_view name);

// The object paths of the controls the player uses (docs/interface.md).
namespace paths {
inline constexpr const char* kMenuButton = "Canvasui/MenuBtn";
inline constexpr const char* kMessage = "Canvasui/NoCoin";
inline constexpr const char* kWinTick = "Canvasui/Win/Box/MyTogg";
inline constexpr const char* kWinClaim = "Canvasui/Win/Box/Btn";
inline constexpr const char* kRestart = "Canvasui/Over/Again";
inline constexpr const char* kTutorialStart = "Canvas/Start";
inline constexpr const char* kPurchaseClose = "Canvasui/Purchase/Box/Close";
inline constexpr const char* kInfoClose = "Canvasui/Reinforce/Info/Close";
inline constexpr const char* kUpgrade = "Canvasui/Reinforce/Info/Content/Upgrade";
inline constexpr const char* kSellCancel = "Canvasui/Reinforce/SellConfirm/Cancel";
inline constexpr const char* kCastleTab = "Canvasui/MainMenu/CB";
inline constexpr const char* kSpellsTab = "Canvasui/MainMenu/MF";
std::string Cell(int cell);                  // the cell's slot
std::string CardBadge(int cell, int kind);   // the info badge of the card on it
std::string Buy(int kind);                   // the purchase panel's button of a kind
std::string Spell(int spell);                // "Canvasui/SpellBar/Magic1".. (spell 0..3)
std::string MenuClose(const std::string& page);
std::string CastleBuy(const std::string& row);  // "Tier" (its Upgrade), "HitPoints", "Slots", "Energy"
std::string SpellCardBuy(int spell);
}  // namespace paths

}  // namespace autoplay
