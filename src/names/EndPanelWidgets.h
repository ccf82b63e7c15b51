// The panels that end a stretch of battle: the win panel "Win" (its "Box" with the
// video toggle "MyTogg" and the claim button "Btn") and the game-over panel "Over".
// The game-over panel's children in order: 0 "Box" (title, note), 1 the countdown
// "Clock" (the castle writes its fill and its child 0's number), 2 the restart button
// "Again", 3 the battle's "Summary", 4 "Next" (its lines "Level" and "Castle": what the
// next battle starts with), 5 "Damage" (what hurt the castle; see SummaryWidgets.h).
#pragma once
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets {

namespace win {
inline constexpr std::string_view kPanel = "Win";
inline constexpr std::string_view kBox = "Box";
inline constexpr std::string_view kVideoTick = "MyTogg";
inline constexpr std::string_view kClaim = "Btn";

inline constexpr std::string_view kPanelPath = Path<kCanvas, kPanel>;
inline constexpr std::string_view kVideoTickPath = Path<kCanvas, kPanel, kBox, kVideoTick>;
inline constexpr std::string_view kClaimPath = Path<kCanvas, kPanel, kBox, kClaim>;
}  // namespace win

namespace over {
inline constexpr std::string_view kPanel = "Over";
inline constexpr std::string_view kClock = "Clock";
inline constexpr std::string_view kRestart = "Again";
inline constexpr std::string_view kSummary = "Summary";
inline constexpr std::string_view kNextBattle = "Next";
inline constexpr std::string_view kNextLevel = "Level";
inline constexpr std::string_view kNextCastle = "Castle";
inline constexpr std::string_view kDamage = "Damage";
// The children the game finds by place.
inline constexpr int kClockChild = 1;
inline constexpr int kRestartChild = 2;

inline constexpr std::string_view kPanelPath = Path<kCanvas, kPanel>;
inline constexpr std::string_view kClockPath = Path<kCanvas, kPanel, kClock>;
inline constexpr std::string_view kRestartPath = Path<kCanvas, kPanel, kRestart>;
inline constexpr std::string_view kSummaryPath = Path<kCanvas, kPanel, kSummary>;
inline constexpr std::string_view kNextLevelPath = Path<kCanvas, kPanel, kNextBattle, kNextLevel>;
inline constexpr std::string_view kNextCastlePath = Path<kCanvas, kPanel, kNextBattle, kNextCastle>;
inline constexpr std::string_view kDamagePath = Path<kCanvas, kPanel, kDamage>;
}  // namespace over

}  // namespace widgets
