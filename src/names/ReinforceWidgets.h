// The turret information panel "Reinforce" on the right of the battle screen: "Info"
// (its close badge and "Content": the turret's picture with its level, the texts, what
// the next level changes, the battle's numbers, the upgrade button with its price and
// the sell button) and the sale question "SellConfirm" (text, confirm, cancel). Paths below the panel are what
// the game looks up on UIManager's Reinforce; the full paths are the screen's.
#pragma once
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets::reinforce {

inline constexpr std::string_view kPanel = "Reinforce";
inline constexpr std::string_view kInfo = "Info";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kContent = "Content";
inline constexpr std::string_view kPicture = "Picture";
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kDescribe = "Describe";
inline constexpr std::string_view kAttack = "Attack";
inline constexpr std::string_view kAttackSpeed = "AttackSpeed";
// The range and the fire rate in shots a second at the turret's level; the level the
// upgrade reaches ("Top level" at the last one) and the three values there.
inline constexpr std::string_view kRange = "Range";
inline constexpr std::string_view kShots = "Shots";
inline constexpr std::string_view kNextLevel = "NextLevel";
inline constexpr std::string_view kAttackNext = "AttackNext";
inline constexpr std::string_view kAttackSpeedNext = "AttackSpeedNext";
inline constexpr std::string_view kShotsNext = "ShotsNext";
inline constexpr std::string_view kRangeNext = "RangeNext";
inline constexpr std::string_view kKills = "Kills";
inline constexpr std::string_view kDealt = "Dealt";
inline constexpr std::string_view kDps = "Dps";
inline constexpr std::string_view kUpgrade = "Upgrade";
inline constexpr std::string_view kPrice = "Price";
inline constexpr std::string_view kSell = "Sell";
inline constexpr std::string_view kSellConfirm = "SellConfirm";
inline constexpr std::string_view kText = "Text";
inline constexpr std::string_view kConfirm = "Confirm";
inline constexpr std::string_view kCancel = "Cancel";
// The tutorial's hint beside the panel (added by the tutorial scene).
inline constexpr std::string_view kHint = "Hint";
inline constexpr std::string_view kHintButton = "Btn";

// Below the panel.
inline constexpr std::string_view kCloseIn = Path<kInfo, kClose>;
inline constexpr std::string_view kPictureIn = Path<kInfo, kContent, kPicture>;
inline constexpr std::string_view kLevelIn = Path<kInfo, kContent, kPicture, kLevel>;
inline constexpr std::string_view kDescribeIn = Path<kInfo, kContent, kDescribe>;
inline constexpr std::string_view kAttackIn = Path<kInfo, kContent, kAttack>;
inline constexpr std::string_view kAttackSpeedIn = Path<kInfo, kContent, kAttackSpeed>;
inline constexpr std::string_view kRangeIn = Path<kInfo, kContent, kRange>;
inline constexpr std::string_view kShotsIn = Path<kInfo, kContent, kShots>;
inline constexpr std::string_view kNextLevelIn = Path<kInfo, kContent, kNextLevel>;
inline constexpr std::string_view kAttackNextIn = Path<kInfo, kContent, kAttackNext>;
inline constexpr std::string_view kAttackSpeedNextIn = Path<kInfo, kContent, kAttackSpeedNext>;
inline constexpr std::string_view kShotsNextIn = Path<kInfo, kContent, kShotsNext>;
inline constexpr std::string_view kRangeNextIn = Path<kInfo, kContent, kRangeNext>;
inline constexpr std::string_view kKillsIn = Path<kInfo, kContent, kKills>;
inline constexpr std::string_view kDealtIn = Path<kInfo, kContent, kDealt>;
inline constexpr std::string_view kDpsIn = Path<kInfo, kContent, kDps>;
inline constexpr std::string_view kUpgradeIn = Path<kInfo, kContent, kUpgrade>;
inline constexpr std::string_view kUpgradePriceIn = Path<kInfo, kContent, kUpgrade, kPrice>;
inline constexpr std::string_view kSellIn = Path<kInfo, kContent, kSell>;
inline constexpr std::string_view kSellTextIn = Path<kSellConfirm, kText>;
inline constexpr std::string_view kConfirmIn = Path<kSellConfirm, kConfirm>;
inline constexpr std::string_view kCancelIn = Path<kSellConfirm, kCancel>;

// From the scene's root.
inline constexpr std::string_view kPanelPath = Path<kCanvas, kPanel>;
inline constexpr std::string_view kInfoPath = Path<kCanvas, kPanel, kInfo>;
inline constexpr std::string_view kClosePath = Path<kCanvas, kPanel, kInfo, kClose>;
inline constexpr std::string_view kUpgradePath = Path<kCanvas, kPanel, kInfo, kContent, kUpgrade>;
inline constexpr std::string_view kUpgradePricePath = Path<kCanvas, kPanel, kInfo, kContent, kUpgrade, kPrice>;
inline constexpr std::string_view kSellPath = Path<kCanvas, kPanel, kInfo, kContent, kSell>;
inline constexpr std::string_view kSellConfirmPath = Path<kCanvas, kPanel, kSellConfirm>;
inline constexpr std::string_view kConfirmPath = Path<kCanvas, kPanel, kSellConfirm, kConfirm>;
inline constexpr std::string_view kCancelPath = Path<kCanvas, kPanel, kSellConfirm, kCancel>;
inline constexpr std::string_view kHintButtonPath = Path<kCanvas, kPanel, kHint, kHintButton>;

}  // namespace widgets::reinforce
