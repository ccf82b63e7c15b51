// The panels that end a stretch of battle: the win panel "Win" (its "Box" with the
// video toggle "MyTogg" and the claim button "Btn") and the game-over panel "Over"
// (the countdown "Clock", the restart button "Again" and the battle's "Summary").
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

inline constexpr std::string_view kPanelPath = Path<kCanvas, kPanel>;
inline constexpr std::string_view kClockPath = Path<kCanvas, kPanel, kClock>;
inline constexpr std::string_view kRestartPath = Path<kCanvas, kPanel, kRestart>;
inline constexpr std::string_view kSummaryPath = Path<kCanvas, kPanel, kSummary>;
}  // namespace over

}  // namespace widgets
