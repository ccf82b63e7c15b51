// Which text names which control of the battle screen: one table, made from the paths
// the panels' names headers spell, so a control renamed there is renamed here too, and
// a path no builder makes any more fails the tooltip tests. The tooltip itself is
// scenes/battle/Tooltips.h; its texts are names/texts/Tooltips.h (and the help's or a
// panel's, where they say the same). Standard library only, like every names header.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "names/BattleCanvasWidgets.h"
#include "names/EndPanelWidgets.h"
#include "names/MainMenuWidgets.h"
#include "names/PurchaseWidgets.h"
#include "names/ReinforceWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/ShopBarWidgets.h"
#include "names/SpeedBarWidgets.h"
#include "names/SpellBarWidgets.h"
#include "names/Tags.h"
#include "names/WaveForecastWidgets.h"
#include "names/WidgetPath.h"
#include "names/texts/Castle.h"
#include "names/texts/Help.h"
#include "names/texts/Tooltips.h"

namespace widgets::tooltips {

// How a control takes a press, which tells whether a long press on touch may ask what
// it is: only where the press does nothing else.
enum class Press {
    Click,    // a button or toggle, which acts on the click: a long press asks instead
    Hold,     // the press itself acts (aims a spell, drags a card): a long press never asks
    Display,  // shows something and takes no press (the counters, the forecast): found
              // under the pointer by its rectangle when no widget catches the pointer there
};

struct Entry {
    std::string path;
    // Null for a part that names itself (the forecast's pictures show their kind's
    // name): no tip there, not even its parent's.
    const texts::GameText* text = nullptr;
    Press press = Press::Click;
    // Only while the control carries this tag (a cell slot, locked or not); empty: always.
    std::string_view tag = {};
};

// The tip's own canvas "Tooltip", over every other, and its "Box" with the "Text".
inline constexpr std::string_view kTipCanvas = "Tooltip";
inline constexpr std::string_view kBox = "Box";
inline constexpr std::string_view kLabel = "Text";
inline constexpr std::string_view kBoxPath = Path<kTipCanvas, kBox>;

// The shop bar's places, as ShopBarWidgets.h counts them.
inline constexpr int kCellPlaces = 16;
inline constexpr int kDepotPlaces = 4;
inline constexpr int kTurretKinds = 6;
// The forecast's badges, as WaveForecastWidgets.h names them.
inline constexpr int kForecastBadges = 6;

namespace detail {
using texts::GameText;
namespace tips = texts::tooltips;

inline void BattleScreen(std::vector<Entry>& table) {
    table.push_back({std::string(Path<kCanvas, canvas::kCoinCounter>), &tips::kCoins, Press::Display});
    table.push_back({std::string(Path<kCanvas, canvas::kEnergyCounter>), &tips::kEnergy, Press::Display});
    for (int badge = 0; badge < kForecastBadges; ++badge)
        table.push_back({Under(forecast::kStripPath, forecast::BadgeIn(badge)), nullptr, Press::Display});
    table.push_back({Under(forecast::kStripPath, forecast::kMoreIn), nullptr, Press::Display});
    table.push_back({std::string(forecast::kStripPath), &tips::kForecast, Press::Display});
    table.push_back({std::string(canvas::kVideoButtonPath), &texts::help::kVideoButton});
    table.push_back({std::string(canvas::kMenuButtonPath), &tips::kUpgrades});
    const std::array<const GameText*, 4> spells{&tips::kWarCry, &tips::kHeal, &tips::kMeteor, &tips::kFrost};
    for (int spell = 1; spell <= 4; ++spell)
        table.push_back({spell_bar::ButtonPath(spell), spells[spell - 1], spell <= 2 ? Press::Click : Press::Hold});
    table.push_back({speed_bar::SpeedPath(1), &tips::kSpeed1});
    table.push_back({speed_bar::SpeedPath(2), &tips::kSpeed2});
    table.push_back({speed_bar::SpeedPath(4), &tips::kSpeed4});
    table.push_back({std::string(speed_bar::kPausePath), &tips::kPause});
}

// A card lies in a slot; its badge is a plain button, the card itself is dragged.
inline void Slot(std::vector<Entry>& table, const std::string& slot) {
    for (int kind = 1; kind <= kTurretKinds; ++kind) {
        table.push_back({card::BadgeInSlot(slot, kind), &texts::help::kCardBadge});
        table.push_back({card::InSlot(slot, kind), &texts::help::kCardDrag, Press::Hold});
    }
}

inline void ShopBar(std::vector<Entry>& table) {
    for (int cell = 0; cell < kCellPlaces; ++cell) {
        std::string slot = shop_bar::CellSlotPath(cell);
        Slot(table, slot);
        table.push_back({slot, &texts::help::kCellButton, Press::Click, tags::shop::kCell});
        table.push_back({slot, &tips::kLockedCell, Press::Click, tags::shop::kLockedCell});
    }
    for (int depot = 0; depot < kDepotPlaces; ++depot) {
        std::string slot = shop_bar::DepotSlotPath(depot);
        Slot(table, slot);
        table.push_back({slot, &texts::help::kCellButton});
    }
}

inline void TurretPanels(std::vector<Entry>& table) {
    for (int kind = 1; kind <= kTurretKinds; ++kind) table.push_back({purchase::BuyPath(kind), &tips::kBuyTurret});
    table.push_back({std::string(purchase::kClosePath), &tips::kClose});
    table.push_back({std::string(reinforce::kUpgradePath), &tips::kUpgradeTurret});
    table.push_back({std::string(reinforce::kSellPath), &tips::kSellTurret});
    table.push_back({std::string(reinforce::kConfirmPath), &tips::kConfirmSale});
    table.push_back({std::string(reinforce::kCancelPath), &tips::kCancelSale});
    table.push_back({std::string(reinforce::kClosePath), &tips::kClose});
}

inline void UpgradesMenu(std::vector<Entry>& table) {
    namespace menu = main_menu;
    table.push_back({std::string(menu::kTurretsTabPath), &tips::kTurretsTab});
    table.push_back({std::string(menu::kSpellsTabPath), &tips::kSpellsTab});
    table.push_back({std::string(menu::kCastleTabPath), &tips::kCastleTab});
    table.push_back({std::string(menu::kEnemiesTabPath), &tips::kEnemiesTab});
    table.push_back({std::string(menu::kSettingsPath), &tips::kSettings});
    for (std::string_view page : menu::kPages) table.push_back({menu::PageClosePath(page), &tips::kClose});
    table.push_back({menu::PageClosePath(menu::kEnemiesPage), &tips::kClose});
    table.push_back({std::string(menu::enemies::kPreviousPath), &tips::kPreviousKinds});
    table.push_back({std::string(menu::enemies::kNextPath), &tips::kNextKinds});
    for (int spell = 1; spell <= 4; ++spell) table.push_back({menu::spells::CardBuyPath(spell), &tips::kSpellLevel});
    std::string_view box = menu::castle::kBoxPath;
    table.push_back({Under(box, menu::castle::kTierUpgradeIn), &tips::kCastleTier});
    table.push_back({Under(box, menu::castle::RowBuyIn(menu::castle::kHitPointsRow)), &tips::kHitPoints});
    table.push_back({Under(box, menu::castle::RowBuyIn(menu::castle::kSlotsRow)), &texts::castle::kCellsNote});
    table.push_back({Under(box, menu::castle::RowBuyIn(menu::castle::kEnergyRow)), &tips::kEnergyLimit});
}

inline void SettingsPanel(std::vector<Entry>& table) {
    using settings::ControlPath;
    table.push_back({std::string(settings::kClosePath), &tips::kClose});
    for (std::string_view row : {settings::kMaster, settings::kMusic, settings::kEffects}) {
        table.push_back({ControlPath(row, settings::kMinus), &tips::kQuieter});
        table.push_back({ControlPath(row, settings::kPlus), &tips::kLouder});
    }
    table.push_back({ControlPath(settings::kMute, settings::kOn), &tips::kMuteOn});
    table.push_back({ControlPath(settings::kMute, settings::kOff), &tips::kMuteOff});
    table.push_back({ControlPath(settings::kVsync, settings::kOn), &tips::kVsyncOn});
    table.push_back({ControlPath(settings::kVsync, settings::kOff), &tips::kVsyncOff});
    table.push_back({ControlPath(settings::kFullscreen, settings::kOn), &tips::kFullscreenOn});
    table.push_back({ControlPath(settings::kFullscreen, settings::kOff), &tips::kFullscreenOff});
    for (std::string_view cap : {settings::kCap30, settings::kCap60, settings::kUnlimited})
        table.push_back({ControlPath(settings::kFrameCap, cap), &tips::kFrameCap});
    for (std::string_view language : {settings::kEnglish, settings::kChinese})
        table.push_back({ControlPath(settings::kLanguage, language), &tips::kLanguage});
}

inline void EndPanels(std::vector<Entry>& table) {
    table.push_back({std::string(win::kVideoTickPath), &tips::kVideoTick});
    table.push_back({std::string(win::kClaimPath), &tips::kClaim});
    table.push_back({std::string(over::kRestartPath), &tips::kRestart});
}
}  // namespace detail

// Every control's entry. A path may have several entries, told apart by their tags; a
// display inside another comes before it.
inline std::vector<Entry> Table() {
    std::vector<Entry> table;
    detail::BattleScreen(table);
    detail::ShopBar(table);
    detail::TurretPanels(table);
    detail::UpgradesMenu(table);
    detail::SettingsPanel(table);
    detail::EndPanels(table);
    return table;
}

}  // namespace widgets::tooltips
