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

#include "names/BattleCanvasWidgets.h"
#include "names/EndPanelWidgets.h"
#include "names/MainMenuWidgets.h"
#include "names/PurchaseWidgets.h"
#include "names/ReinforceWidgets.h"
#include "names/ShopBarWidgets.h"
#include "names/SpellBarWidgets.h"
#include "names/TutorialWidgets.h"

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
    std::string page;  // the open page's name (widgets::main_menu::kPages), "" while closed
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

// The object paths of the controls the player uses (docs/interface.md), from the
// widget names the game's scene is built with.
namespace paths {
inline constexpr std::string_view kMenuButton = widgets::canvas::kMenuButtonPath;
inline constexpr std::string_view kMessage = widgets::message::kPanelPath;
inline constexpr std::string_view kWinTick = widgets::win::kVideoTickPath;
inline constexpr std::string_view kWinClaim = widgets::win::kClaimPath;
inline constexpr std::string_view kRestart = widgets::over::kRestartPath;
inline constexpr std::string_view kTutorialStart = widgets::tutorial::kStartPath;
inline constexpr std::string_view kPurchaseClose = widgets::purchase::kClosePath;
inline constexpr std::string_view kInfoClose = widgets::reinforce::kClosePath;
inline constexpr std::string_view kUpgrade = widgets::reinforce::kUpgradePath;
inline constexpr std::string_view kSellCancel = widgets::reinforce::kCancelPath;
inline constexpr std::string_view kCastleTab = widgets::main_menu::kCastleTabPath;
inline constexpr std::string_view kSpellsTab = widgets::main_menu::kSpellsTabPath;
std::string Cell(int cell);                  // the cell's slot
std::string CardBadge(int cell, int kind);   // the info badge of the card on it
std::string Buy(int kind);                   // the purchase panel's button of a kind
std::string Spell(int spell);                // "Canvasui/SpellBar/Magic1".. (spell 0..3)
std::string MenuClose(std::string_view page);
// The castle page's row (widgets::main_menu::castle): the tier's Upgrade, a row's Buy.
std::string CastleBuy(std::string_view row);
std::string SpellCardBuy(int spell);
}  // namespace paths

}  // namespace autoplay
