// The main menu "MainMenu" (the upgrades): its frame and coins, the three tab toggles
// as its children 2, 3, 4, and a page per tab, each with its close badge and its
// "Box": the turret kinds "Kind1".."Kind6", the spell cards "Card1".."Card4", and the
// castle's tier section "Tier" and rows "HitPoints", "Slots", "Energy". After them the
// enemies tab "DR" and its page "Enemies" (children 8 and 9, so no earlier place
// moves), whose box holds the rows "Row0".."Row6" and the page buttons. The gear
// "Settings" opens the settings panel.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets::main_menu {

inline constexpr std::string_view kMenu = "MainMenu";
inline constexpr std::string_view kFrame = "Frame";
inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kCoinCount = "Count";
inline constexpr std::string_view kSettings = "Settings";

// The tabs, each also the name of its toggle, in the order of the menu's children.
inline constexpr std::string_view kTurretsTab = "FYT";
inline constexpr std::string_view kSpellsTab = "MF";
inline constexpr std::string_view kCastleTab = "CB";
inline constexpr std::array<std::string_view, 3> kTabs = {kTurretsTab, kSpellsTab, kCastleTab};
// The frame and the coins come first; the tabs are the menu's children 2, 3, 4.
inline constexpr int kFrameChild = 0;
inline constexpr int kCoinsChild = 1;
inline constexpr int kFirstTabChild = 2;

// The page of each tab, in the same order.
inline constexpr std::string_view kTurretsPage = "Turrets";
inline constexpr std::string_view kSpellsPage = "Magic";
inline constexpr std::string_view kCastlePage = "Castle";
inline constexpr std::array<std::string_view, 3> kPages = {kTurretsPage, kSpellsPage, kCastlePage};
inline constexpr std::string_view kClose = "Close";
// A page keeps its contents in its first child.
inline constexpr std::string_view kBox = "Box";
inline constexpr int kBoxChild = 0;

// Parts shared by the buttons that sell something.
inline constexpr std::string_view kBuy = "Buy";
inline constexpr std::string_view kPrice = "Price";
inline constexpr std::string_view kLevel = "Level";

// The castle page's box.
namespace castle {
inline constexpr std::string_view kTier = "Tier";
inline constexpr std::string_view kPicture = "Picture";
inline constexpr std::string_view kRequirements = "Requirements";
inline constexpr std::string_view kLife = "Life";
inline constexpr std::string_view kEnergy = "Energy";
inline constexpr std::string_view kDamage = "Damage";
inline constexpr std::string_view kUpgrade = "Upgrade";
inline constexpr std::string_view kHitPointsRow = "HitPoints";
inline constexpr std::string_view kSlotsRow = "Slots";
inline constexpr std::string_view kEnergyRow = "Energy";

inline constexpr std::string_view kTierPictureIn = Path<kTier, kPicture>;
inline constexpr std::string_view kTierRequirementsIn = Path<kTier, kRequirements>;
inline constexpr std::string_view kTierLifeIn = Path<kTier, kLife>;
inline constexpr std::string_view kTierEnergyIn = Path<kTier, kEnergy>;
inline constexpr std::string_view kTierDamageIn = Path<kTier, kDamage>;
inline constexpr std::string_view kTierUpgradeIn = Path<kTier, kUpgrade>;
inline constexpr std::string_view kTierPriceIn = Path<kTier, kUpgrade, kPrice>;

inline constexpr std::string_view kBoxPath = Path<kCanvas, kMenu, kCastlePage, kBox>;

// A row's parts below the box: "Slots/Level", "Slots/Buy", "Slots/Buy/Price".
inline std::string RowLevelIn(std::string_view row) { return Under(row, kLevel); }
inline std::string RowBuyIn(std::string_view row) { return Under(row, kBuy); }
inline std::string RowPriceIn(std::string_view row) { return Under(RowBuyIn(row), kPrice); }
}  // namespace castle

// The spell page's box: card 1..4 in spell order.
namespace spells {
inline constexpr std::string_view kCardPrefix = "Card";
inline constexpr std::string_view kDescribe = "Describe";
inline constexpr std::string_view kEffect = "Effect";
inline constexpr std::string_view kCost = "Cost";

inline constexpr std::string_view kBoxPath = Path<kCanvas, kMenu, kSpellsPage, kBox>;

inline std::string CardName(int spell) { return Numbered(kCardPrefix, spell); }
// A part of card 1..4 below the box: "Card2/Effect".
inline std::string CardPartIn(int spell, std::string_view part) { return Under(CardName(spell), part); }
inline std::string CardBuyPath(int spell) { return Under(Under(kBoxPath, CardName(spell)), kBuy); }
}  // namespace spells

// The turret page's box: one tile per kind 1..6.
namespace turrets {
inline constexpr std::string_view kKindPrefix = "Kind";
inline std::string KindName(int kind) { return Numbered(kKindPrefix, kind); }
}  // namespace turrets

// The enemies tab and page, after the pages of the first three tabs.
inline constexpr std::string_view kEnemiesTab = "DR";
inline constexpr std::string_view kEnemiesPage = "Enemies";
inline constexpr int kEnemiesTabChild = kFirstTabChild + 2 * static_cast<int>(kTabs.size());
inline constexpr int kEnemiesPageChild = kEnemiesTabChild + 1;

// The enemies page's box: the strengths line, the column heads, a row per kind met (each
// with "Picture", "Name", "HitPoints", "Attack", "Speed", "Reach", "FirstLevel"), what is
// still to meet, and the page buttons with the page number between them.
namespace enemies {
inline constexpr std::string_view kStrengths = "Strengths";
inline constexpr std::string_view kHeads = "Heads";
inline constexpr std::string_view kRowPrefix = "Row";
inline constexpr std::string_view kPicture = "Picture";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kHitPoints = "HitPoints";
inline constexpr std::string_view kAttack = "Attack";
inline constexpr std::string_view kSpeed = "Speed";
inline constexpr std::string_view kReach = "Reach";
inline constexpr std::string_view kFirstLevel = "FirstLevel";
inline constexpr std::array<std::string_view, 5> kColumns = {kHitPoints, kAttack, kSpeed, kReach, kFirstLevel};
inline constexpr std::string_view kToMeet = "ToMeet";
inline constexpr std::string_view kPrevious = "Previous";
inline constexpr std::string_view kNext = "Next";
inline constexpr std::string_view kPageNumber = "PageNumber";

inline constexpr std::string_view kBoxPath = Path<kCanvas, kMenu, kEnemiesPage, kBox>;
inline constexpr std::string_view kPreviousPath = Path<kCanvas, kMenu, kEnemiesPage, kBox, kPrevious>;
inline constexpr std::string_view kNextPath = Path<kCanvas, kMenu, kEnemiesPage, kBox, kNext>;

inline std::string RowName(int row) { return Numbered(kRowPrefix, row); }
// A part of row 0.. below the box: "Row2/HitPoints".
inline std::string RowPartIn(int row, std::string_view part) { return Under(RowName(row), part); }
}  // namespace enemies

inline constexpr std::string_view kMenuPath = Path<kCanvas, kMenu>;
inline constexpr std::string_view kSettingsPath = Path<kCanvas, kMenu, kSettings>;
inline constexpr std::string_view kCoinCountPath = Path<kCanvas, kMenu, kCoins, kCoinCount>;
inline constexpr std::string_view kCastleTabPath = Path<kCanvas, kMenu, kCastleTab>;
inline constexpr std::string_view kSpellsTabPath = Path<kCanvas, kMenu, kSpellsTab>;
inline constexpr std::string_view kTurretsTabPath = Path<kCanvas, kMenu, kTurretsTab>;
inline constexpr std::string_view kEnemiesTabPath = Path<kCanvas, kMenu, kEnemiesTab>;

inline std::string PagePath(std::string_view page) { return Under(kMenuPath, page); }
inline std::string PageClosePath(std::string_view page) { return Under(PagePath(page), kClose); }

}  // namespace widgets::main_menu
