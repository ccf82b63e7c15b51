// The spell bar at the bottom right: the buttons "Magic1".."Magic4". Each button's
// first child is its cooldown overlay "Mask", its second "Countdown" (the seconds
// left in its "Text"), and "Cost/Expend" shows the energy the spell costs.
#pragma once
#include <string>
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets::spell_bar {

inline constexpr std::string_view kBar = "SpellBar";
inline constexpr std::string_view kButtonPrefix = "Magic";
inline constexpr std::string_view kMask = "Mask";
inline constexpr std::string_view kCountdown = "Countdown";
inline constexpr std::string_view kCountdownText = "Text";
inline constexpr std::string_view kCost = "Cost";
inline constexpr std::string_view kExpend = "Expend";
// The spells find their overlay and countdown by place.
inline constexpr int kMaskChild = 0;
inline constexpr int kCountdownChild = 1;
inline constexpr int kCountdownTextChild = 0;

inline constexpr std::string_view kBarPath = Path<kCanvas, kBar>;
inline constexpr std::string_view kExpendIn = Path<kCost, kExpend>;

// The button of spell 1..4: "Magic2", "Canvasui/SpellBar/Magic2".
inline std::string ButtonName(int spell) { return Numbered(kButtonPrefix, spell); }
inline std::string ButtonPath(int spell) { return Under(kBarPath, ButtonName(spell)); }

}  // namespace widgets::spell_bar
